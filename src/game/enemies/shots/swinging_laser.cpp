/*
 * Swings a laser about a fixed point from -35 to 35 degrees, which takes 70 / 14 = 5 seconds, and
 * then returns it to the pool.
 */
#include "game/enemies/shots/swinging_laser.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr float kHalfSwing = 35;
constexpr float kDegreesPerSecond = 14;

}  // namespace

COMPONENT(AmyRotationLaser) { FIELDS(lenght, origionPos, due); }

void AmyRotationLaser::Reset() {
  // The object must already stand at the pivot, because Place moves it away from there.
  origionPos = object().position();
  due = -kHalfSwing;
  Place();
}

void AmyRotationLaser::OnFrame() {
  if (due > kHalfSwing) {
    MyDestory();
    return;
  }
  due += kDegreesPerSecond * Time::Delta();
  Place();
}

void AmyRotationLaser::Place() {
  object().SetAngle(due);
  // At a due of 0 the heading is -90 degrees, straight down from the pivot.
  object().SetPosition(origionPos.xy() + Heading(Radians(due - 90)) * lenght);
}

void AmyRotationLaser::MyDestory() { ReturnToPool(object()); }

}  // namespace redoubt
