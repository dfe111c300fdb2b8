/*
 * Registers the marker component with the schema, without any fields.
 */
#include "game/battle/effects/battle_item_data.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(BattleItemData) {}

}  // namespace redoubt
