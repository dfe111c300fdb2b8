/*
 * Moves pooled shots frame by frame and hands them back to their pool. Launch has to set the point
 * and the course first, since Fly steps on from the stored point.
 */
#include "game/battle/shots/shot.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(Shot) { FIELDS(mSpeed); }
COMPONENT(StraightShot) { INHERITS(Shot); }
COMPONENT(AngledShot) { INHERITS(Shot); }

void Shot::SetPoint(Vec2 point) {
  mPosX = point.x;
  mPosY = point.y;
}

void Shot::Fly(Vec2 heading) {
  mFlyTime += Time::Delta();
  SetPoint(point() + heading * (mSpeed * Time::Delta()));
  object().SetPosition(point());
}

void Shot::MyDestory() {
  mFlyTime = 0;
  ReturnToPool(object());
}

void Shot::MyDestoryEx() {
  mFlyTime = 0;
  Start(LeaveAtEndOfFrame());
}

Routine Shot::LeaveAtEndOfFrame() {
  co_await EndOfFrame();
  MyDestory();
}

void StraightShot::Launch(Vec2 from, DirCode dir, float speed_factor) {
  SetPoint(from);
  mDir = dir;
  // Starts from the speed kept at creation, so factors do not pile up when a pooled shot is
  // launched again.
  mSpeed = mSourceSpeed * speed_factor;
}

bool StraightShot::IsBeyond(Vec2 limits) const {
  // The dot product turns position into distance along the flight: heading (-1, 0) at x -940 gives
  // 940, past a limit of 930.
  return Dot(point(), Along(mDir)) > (IsVertical(mDir) ? limits.y : limits.x);
}

void AngledShot::Launch(Vec2 from, float radians) {
  SetPoint(from);
  mAngle = radians;
}

}  // namespace redoubt
