#include "game/enemies/shots/thrown_shot.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr Vec2 kLimit{875, 1150};

}  // namespace

COMPONENT(ThrownShot) {
  INHERITS(Shot);
  FIELDS(mDeltaX, mDeltaY, mEndTime);
}

void ThrownShot::Throw(Vec2 from, Vec2 offset) {
  const Vec2 direction = Normalized(offset);
  SetPoint(from);
  mDeltaX = direction.x;
  mDeltaY = direction.y;
  mEndTime = Length(offset) / mSpeed;
}

bool ThrownShot::Advance() {
  mFlyTime += Time::Delta();
  const Vec2 next = PointAfter(Time::Delta());
  mPosX = next.x;
  mPosY = next.y;
  return mFlyTime >= mEndTime;
}

Vec2 ThrownShot::PointAfter(float seconds) const {
  const Vec2 free = point() + Vec2{mDeltaX, mDeltaY} * (mSpeed * seconds);
  return {std::clamp(free.x, -kLimit.x, kLimit.x), std::clamp(free.y, -kLimit.y, kLimit.y)};
}

}  // namespace redoubt
