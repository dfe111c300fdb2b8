#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// One coin of a reward's burst: it spins, and falls until it is called to the counter.
class CoinAnimationEx final : public Component {
 public:
  float mPosX = 0;
  float mPosY = 40;
  float mDeltaX = 0;  // Its velocity.
  float mDeltaY = 0;
  float mG = 1000;
  float mSpeedTime = 0;  // Its age.
  bool bfly = false;     // It is flying to the counter.
  float mRotationZ = 0;  // Its spin, which is about the vertical axis.

 private:
  void OnFrame() override;
};

}  // namespace redoubt
