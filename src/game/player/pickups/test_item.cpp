/*
 * Fills the scene once, on creation, with a random item under the canvas for each position node
 * that is set.
 */
#include "game/player/pickups/test_item.h"

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "game/battle/draws.h"
#include "game/player/pickups/ability_parent.h"

namespace redoubt {

COMPONENT(TestItem) { FIELDS(items, positionNodes); }

void TestItem::OnCreate() {
  if (items.empty()) return;
  Object* canvas = Object::FindInScene("Canvas");
  for (const Object* node : positionNodes) {
    if (node == nullptr) continue;
    Object& item = Instantiate(*PickAtRandom(items), canvas);
    item.SetPosition(node->position());
    auto& pickup = item.Require<AbilityParent>();
    // Move takes the position from these fields, and would otherwise pull the item to the origin.
    pickup.mPosX = node->position().x;
    pickup.mPosY = node->position().y;
  }
}

}  // namespace redoubt
