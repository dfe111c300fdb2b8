#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// An image that slides down the screen, and is destroyed at the bottom.
class ImageMove final : public Component {
 public:
  bool mIsLast = false;  // The last of a column ends higher up.
  float mPosY = 0;
  float mSpeed = 800;

 private:
  void OnFrame() override;
};

}  // namespace redoubt
