/*
 * Keeps a proposed position beside the last committed one, so that a step can be tried and then
 * kept or undone. Advance changes the proposal alone, Put makes both equal and moves the object,
 * and Revert copies the last one back. Blocking scans test the proposed box.
 */
#include "game/battle/mover.h"

#include "engine/content/schema.h"
#include "engine/draw/glide.h"

namespace redoubt {

COMPONENT(TankMover) { FIELDS(mTankWidth, mTankHeight); }

void Mover::SetPos() { Put(proposed()); }

void Mover::JudgeMoveAgain(const MoverList& movething) {
  ForEachBlocking(movething, [](Mover& other) { other.ReturnLastPos(); });
}

void Mover::PlaceAt(Vec3 position) {
  Put(position);
  if (auto* glide = Get<Glide>()) glide->Snap();
}

void Mover::Put(Vec3 position) {
  mPosX = mLastPosX = position.x;
  mPosY = mLastPosY = position.y;
  if (object().position() != position) object().SetPosition(position);
}

void Mover::Advance(Vec2 offset) {
  mPosX += offset.x;
  mPosY += offset.y;
}

void Mover::Revert() {
  mPosX = mLastPosX;
  mPosY = mLastPosY;
}

size_t Mover::NextBlocking(const FixedList& obstacles, size_t from) const {
  // Taken anew on each call, and ForEachBlocking calls again after each reaction, so a mover
  // pushed back midway is tested from its new place.
  const Box own = box();
  for (size_t i = from; i < obstacles.size(); ++i) {
    const FixedObstacle& obstacle = obstacles[i];
    if (!own.Overlaps(obstacle.box) || obstacle.tag == Tag::Stabball) continue;
    if (obstacle.object && obstacle.object->activeInScene()) return i;
  }
  return obstacles.size();
}

size_t Mover::NextBlocking(const MoverList& movers, size_t from) const {
  const Box own = box();
  for (size_t i = from; i < movers.size(); ++i) {
    const Mover* other = movers[i];
    if (other != nullptr && other != this && own.Overlaps(other->box())) return i;
  }
  return movers.size();
}

}  // namespace redoubt
