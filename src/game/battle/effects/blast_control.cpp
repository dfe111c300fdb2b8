/*
 * Registers the effect with the fields of ShortLived and its own sprite.
 */
#include "game/battle/effects/blast_control.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(BlastControl) {
  INHERITS(ShortLived);
  FIELDS(mSprite);
}

}  // namespace redoubt
