/*
 * Turns the object by a share of a full turn that matches the frame's time, either through its own
 * angle or by swinging its local position around the parent's origin.
 */
#include "game/battle/effects/ball_rotation.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/system/time.h"

namespace redoubt {

namespace {

constexpr float kFullTurn = 360;

}  // namespace

COMPONENT(BallRotaion) { FIELDS(bSelf); }

void BallRotaion::OnFrame() {
  const float degrees = kFullTurn * Time::Delta();
  if (bSelf) {
    due -= degrees;
    // One full turn is enough to add while a frame lasts less than a second.
    if (due < 0) due += kFullTurn;
    object().SetAngle(due);
    return;
  }

  // Clockwise on the screen is counter-clockwise in a parent that shows its back.
  const Object* parent = object().parent();
  const float turn = parent != nullptr && parent->IsTurned() ? degrees : -degrees;
  const Vec2 along = Heading(Radians(turn));
  const Vec3 from = object().position();
  object().SetPosition({along * from.x + Vec2{-along.y, along.x} * from.y, from.z});
  // The angle turns along with the position, and the remainder keeps it within -180 and 180.
  object().SetAngle(std::remainder(object().rotation().z + turn, kFullTurn));
}

}  // namespace redoubt
