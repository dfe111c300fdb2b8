#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The button that lays a mine.
class MineProp final : public Component {
 public:
  Ref<Object> mPlayerBG;
  Ref<Object> mAmyTankBG;
  double lastClickTime = 0;  // Real time.

  void Click();
};

}  // namespace redoubt
