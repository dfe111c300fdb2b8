/*
 * Moves one coin by its velocity and a constant pull downwards, both scaled by the frame time,
 * while the spin advances a fixed 30 degrees a frame.
 */
#include "game/ui/rewards/burst_coin.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/image.h"

namespace redoubt {
namespace {

constexpr float kSpinPerFrame = 30;
constexpr float kOutOfSightY = -600;

}  // namespace

COMPONENT(CoinAnimationEx) { FIELDS(mG); }

void CoinAnimationEx::OnFrame() {
  mRotationZ += kSpinPerFrame;
  if (mRotationZ > 360) mRotationZ -= 360;
  object().SetRotation({0, mRotationZ, 0});

  const float delta = Time::Delta();
  mSpeedTime += delta;
  mDeltaY -= delta * mG;
  mPosX += mDeltaX * delta;
  mPosY += mDeltaY * delta;
  object().SetPosition({mPosX, mPosY});
  // Only the image is switched off below y -600, so the coin keeps moving; a coin with bfly set
  // must show even from down there.
  Require<Image>().SetEnabled(bfly || mPosY >= kOutOfSightY);
}

}  // namespace redoubt
