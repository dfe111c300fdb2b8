/*
 * Registers the damage and type of enemy projectiles as component fields.
 */
#include "game/enemies/enemy_bullet_data.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(AmyBulletData) { FIELDS(mDamage, mType); }

}  // namespace redoubt
