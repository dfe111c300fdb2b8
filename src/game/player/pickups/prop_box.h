#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The box of a box stage: the first hit opens its reward panel.
class PropBox final : public Component {
 public:
  Ref<Object> mPropScene;
  bool isShow = false;  // The panel has been asked for and not yet closed.

  void OnShowBoxAward();

 private:
  void OnEnable() override;
  void OnEnter(Trigger& other) override;
  Routine OpenPanel();
};

}  // namespace redoubt
