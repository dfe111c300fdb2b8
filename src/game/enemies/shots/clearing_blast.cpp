/*
 * Sets the hit points of a touched block to zero, and returns touched grass to the pool if bGrass
 * is set.
 */
#include "game/enemies/shots/clearing_blast.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/block.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"

namespace redoubt {

COMPONENT(AmyBossBrickBoom) {
  INHERITS(TimedHazard);
  FIELDS(bGrass);
}

void AmyBossBrickBoom::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Obstacle) {
    // Only the number changes here; the block itself is not removed.
    other.Require<ObstaclesData>().mHp = 0;
  } else if (other.tag() == Tag::Grass && bGrass) {
    ReturnToPool(other.object());
  }
}

}  // namespace redoubt
