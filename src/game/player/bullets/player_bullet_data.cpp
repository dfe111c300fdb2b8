/*
 * Lists the damage and type of a bullet's record as its component fields.
 */
#include "game/player/bullets/player_bullet_data.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(PlayerBulletData) { FIELDS(mDamage, mType); }

}  // namespace redoubt
