#include "game/ui/menu/drag_scroll.h"

#include <algorithm>
#include "engine/content/schema.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"

namespace redoubt {

namespace {
constexpr float kLowest = -1063;
constexpr float kHighest = 893;
constexpr float kGive = 0.25F;  // How much of the pointer's way the panel follows beyond a limit.

// The pointer's height in the frame that the panel moves in, so that the panel keeps to the finger.
float PointerY(const Object& panel) {
  const Vec2 pointer = Input::Pointer();
  const Object* frame = panel.parent();
  return (frame != nullptr ? Screen::ToLocal(*frame, pointer) : Screen::ToWorld(pointer)).y;
}

}  // namespace

COMPONENT(BGMove) {
  FIELDS(mAbilityBG);
  HANDLERS(Down, Up);
}

void BGMove::Down() {
  mIsDown = true;
  mDownPosY = PointerY(*mAbilityBG);
  mNowPosY = mAbilityBG->position().y;
}

void BGMove::Up() {
  mIsDown = false;
  mIsSide = false;
  mPosY = std::clamp(mPosY, kLowest, kHighest);
  PlacePanel();
}

void BGMove::OnFrame() {
  if (!mIsDown) return;
  const float pointer = PointerY(*mAbilityBG);
  if (mPosY > kLowest && mPosY < kHighest) {
    mIsSide = false;
    mPosY = mNowPosY + pointer - mDownPosY;
  } else {
    if (!mIsSide) mSidePosY = pointer;
    mIsSide = true;
    mPosY = std::clamp(mPosY, kLowest, kHighest) + kGive * (pointer - mSidePosY);
  }
  PlacePanel();
}

void BGMove::PlacePanel() { mAbilityBG->SetPosition({object().position().x, mPosY}); }

}  // namespace redoubt
