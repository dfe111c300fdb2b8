#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A dialog that dims what lies behind it for as long as it is open.
class DimmingBackdrop : public Component {
 public:
  Ref<Object> black;

  // Hides the backdrop and the dialog.
  void Close();

 protected:
  void OnEnable() override;
};

}  // namespace redoubt
