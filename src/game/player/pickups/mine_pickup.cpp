/*
 * Moves the pick-up on each frame and, once it is taken, plays the common sound and returns it to
 * the pool.
 */
#include "game/player/pickups/mine_pickup.h"

#include "engine/content/schema.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(MineSpriteClick) { INHERITS(AbilityParent); }

void MineSpriteClick::OnFrame() {
  Move();
  if (IsTaken()) GetMine();
}

void MineSpriteClick::GetMine() {
  PlayPickUpSound();
  MyDestory();
}

void MineSpriteClick::MyDestory() { ReturnToPool(object()); }

}  // namespace redoubt
