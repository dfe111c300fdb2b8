/*
 * Plays two endless decorations on one timing rule. AdvanceCoinLoop moves the clock that each
 * component owns, and its answer makes OnFrame either move and fade the image or hold it invisible
 * at its starting place.
 */
#include "game/ui/rewards/coin_loops.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr float kMotionSeconds = 0.8F;
constexpr float kLoopSeconds = 1.2F;
constexpr float kRiseSeconds = 0.5F;
constexpr float kStartY = 40;
constexpr float kLabelFadePerSecond = 0.8F;

}  // namespace

COMPONENT(CoinAnimation) { FIELDS(mDeltaX, mDeltaY); }

COMPONENT(CoinWordAnimation) { FIELDS(mDeltaY, sprites); }

bool AdvanceCoinLoop(float& clock) {
  clock += Time::Delta();
  // A clock of 0.81 becomes -0.39, and the frames until it is back at 0 are the rest. Subtracting,
  // not resetting, keeps the overshoot in the beat.
  if (clock > kMotionSeconds) clock -= kLoopSeconds;
  return clock >= 0;
}

void CoinAnimation::OnFrame() {
  if (AdvanceCoinLoop(mSpeedTime)) {
    mColor = 1 - mSpeedTime;
    mPosX += mDeltaX * Time::Delta();
    // 0.5 s up and at most 0.3 s down at the same speed: the coin does not get back to its start,
    // and the rest puts it there.
    mPosY += (mSpeedTime <= kRiseSeconds ? mDeltaY : -mDeltaY) * Time::Delta();
  } else {
    mColor = 0;
    mPosX = 0;
    mPosY = kStartY;
  }
  object().SetPosition({mPosX, mPosY});
  Require<Image>().color = kWhite.Faded(mColor);
}

void CoinWordAnimation::OnFrame() {
  if (AdvanceCoinLoop(mSpeedTime)) {
    // Fades from 1 to 0.36 at 0.8 s; the rest then hides the label.
    mColor = 1 - kLabelFadePerSecond * mSpeedTime;
    mPosY += mDeltaY * Time::Delta();
  } else {
    mColor = 0;
    mPosY = kStartY;
  }
  object().SetPosition({0, mPosY});
  curindex = 1;
  Image& image = Require<Image>();
  image.sprite = sprites[curindex];
  image.color = kWhite.Faded(mColor);
}

}  // namespace redoubt
