/*
 * Throw turns an offset into a unit direction and a flight time; Advance then moves the stored
 * point one frame at a time, and the object itself waits for Place.
 */
#include "game/enemies/shots/thrown_shot.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/grid.h"

namespace redoubt {

COMPONENT(ThrownShot) {
  INHERITS(Shot);
  FIELDS(mDeltaX, mDeltaY, mEndTime);
}

void ThrownShot::Throw(Vec2 from, Vec2 offset) {
  const Vec2 direction = Normalized(offset);
  SetPoint(from);
  mDeltaX = direction.x;
  mDeltaY = direction.y;
  // At speed 300, an offset of length 600 gives a flight of 2 seconds.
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
  // Each axis is clamped on its own, so a shot that meets the edge slides along it until its time
  // is up.
  return {std::clamp(free.x, -grid::kThrowLimit.x, grid::kThrowLimit.x),
          std::clamp(free.y, -grid::kThrowLimit.y, grid::kThrowLimit.y)};
}

}  // namespace redoubt
