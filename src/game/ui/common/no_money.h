#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Text;

// The words of the not-enough-coins notice. They hide the notice, their parent, after a while.
class NoMoney final : public Component {
 public:
  void HideNoMoney();

 private:
  void OnEnable() override;

  Ref<Text> noMoneyText;
};

}  // namespace redoubt
