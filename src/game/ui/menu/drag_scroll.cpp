#include "game/ui/menu/drag_scroll.h"

#include <algorithm>
#include <optional>

#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"

namespace redoubt {

namespace {
// Where a panel longer than the screen can be dragged to.
constexpr float kLowest = -1063;
constexpr float kHighest = 893;
constexpr float kGive = 0.25F;  // How much of the pointer's way the panel follows beyond a limit.

struct Span {
  float low;
  float high;
};

// A point of the world in the frame that the panel moves in.
Vec2 InFrame(const Object& panel, Vec2 point) {
  const Object* frame = panel.parent();
  return frame != nullptr ? frame->toWorld().Unapply(point) : point;
}

// The pointer's height in that frame, so that the panel keeps to the finger.
float PointerY(const Object& panel) { return InFrame(panel, Screen::ToWorld(Input::Pointer())).y; }

// How far up and down the object and all that it shows below it reach in the world, if at all.
std::optional<Span> Reach(const Object& object) {
  std::optional<Span> reach;
  if (object.size().x > 0 && object.size().y > 0) {
    const Rect box = object.toWorld().Apply(object.box()).Bounds();
    reach = Span{box.min.y, box.max.y};
  }
  for (const Object* child : object.children()) {
    if (!child->activeInScene()) continue;
    if (const std::optional<Span> part = Reach(*child)) {
      reach =
          reach ? Span{std::min(reach->low, part->low), std::max(reach->high, part->high)} : *part;
    }
  }
  return reach;
}

}  // namespace

COMPONENT(BGMove) {
  FIELDS(mAbilityBG);
  HANDLERS(Down, Up);
}

// A panel that the screen has room for, its title and close button too, stays wholly on it.
BGMove::Limits BGMove::limits() const {
  const Object& panel = *mAbilityBG;
  const std::optional<Span> reach = Reach(panel);
  if (!reach) return {kLowest, kHighest, false};
  // Its reach at its own size, as it rests: a window pops in, for a moment a little larger.
  const float centre = panel.toWorld().origin.y;
  const float scale = panel.scale().y > 0 ? panel.scale().y : 1;
  const auto at_rest = [&](float y) {
    return InFrame(panel, {0, centre + (y - centre) / scale}).y;
  };
  const float top = at_rest(reach->high);
  const float bottom = at_rest(reach->low);
  const float screen_top = InFrame(panel, Screen::ToWorld({0, Screen::kHeight})).y;
  const float screen_bottom = InFrame(panel, Screen::ToWorld({})).y;
  if (top - bottom > screen_top - screen_bottom) return {kLowest, kHighest, false};
  const float now = panel.position().y;
  return {now + screen_bottom - bottom, now + screen_top - top, true};
}

void BGMove::Down() {
  mIsDown = true;
  mDownPosY = PointerY(*mAbilityBG);
  mNowPosY = mAbilityBG->position().y;
}

void BGMove::Up() {
  mIsDown = false;
  mIsSide = false;
  const Limits limits = this->limits();
  mPosY = std::clamp(mPosY, limits.lowest, limits.highest);
  PlacePanel();
}

void BGMove::OnFrame() {
  const Limits limits = this->limits();
  if (!mIsDown) {
    // A window that changes its shape must not leave a panel at rest partly off the screen.
    const float now = mAbilityBG->position().y;
    if (limits.fits && (now < limits.lowest || now > limits.highest)) {
      mPosY = std::clamp(now, limits.lowest, limits.highest);
      PlacePanel();
    }
    return;
  }
  const float pointer = PointerY(*mAbilityBG);
  if (mPosY > limits.lowest && mPosY < limits.highest) {
    mIsSide = false;
    mPosY = mNowPosY + pointer - mDownPosY;
  } else {
    if (!mIsSide) mSidePosY = pointer;
    mIsSide = true;
    mPosY = std::clamp(mPosY, limits.lowest, limits.highest) + kGive * (pointer - mSidePosY);
  }
  PlacePanel();
}

void BGMove::PlacePanel() { mAbilityBG->SetPosition({object().position().x, mPosY}); }

}  // namespace redoubt
