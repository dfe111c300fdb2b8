#pragma once

#include <array>

#include "engine/widgets/image.h"

namespace redoubt {

// The coin decorations keep one beat: 0.8 s of motion and 0.4 s of rest, during which `clock` is
// negative. Advances the clock by a frame, and returns whether this is a frame of motion.
bool AdvanceCoinLoop(float& clock);

// A coin that hops out, falls back and fades, over and over.
class CoinAnimation final : public Component {
 public:
  float mPosX = 0;
  float mPosY = 40;
  float mDeltaX = 0;  // Its velocity on the way up.
  float mDeltaY = 0;
  float mColor = 1;  // Its opacity.
  float mSpeedTime = 0;

 private:
  void OnFrame() override;
};

// A reward label that rises and fades, over and over.
class CoinWordAnimation final : public Component {
 public:
  float mPosY = 40;
  float mDeltaY = 0;
  float mSpeedTime = 0;
  float mColor = 1;  // Its opacity.
  std::array<const Sprite*, 2> sprites{};
  int curindex = 0;

 private:
  void OnFrame() override;
};

}  // namespace redoubt
