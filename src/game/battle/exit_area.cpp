/*
 * Wins the stage when the player's tank enters the trigger, which is on only while the player can
 * operate, and clears the field of blocks, abilities, items and pooled objects.
 */
#include "game/battle/exit_area.h"

#include <vector>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/block.h"
#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/pickups/ability_parent.h"

namespace redoubt {

COMPONENT(EnterNextBarrier) { FIELDS(mObstacleBG, mMap, mPlayerBG); }

// The allies fight on after a loss, and may open the exit over the tank. It counts once it is
// revived.
void EnterNextBarrier::OnStep() { Require<Trigger>().SetEnabled(PlayerData::Instance().canOper); }

void EnterNextBarrier::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player) CreateMap::instance->Win();
}

void EnterNextBarrier::MyDestroy() {
  // Clearing a child may take it out of the container, so the loop walks a copy.
  for (Object* child : std::vector(mObstacleBG->children())) {
    if (!child->active()) continue;
    if (child->tag() == Tag::Obstacle) {
      auto& block = child->Require<ObstaclesData>();
      // Emptied before the block is destroyed, so that clearing the field leaves no item behind.
      block.mItem = ObstaclesData::kNoItem;
      block.DestoryOb();
    } else if (child->tag() == Tag::Ability) {
      child->Require<AbilityParent>().ResetData();
    }
  }
  for (Object* item : std::vector(CreateMap::instance->mItemsBG->children())) item->Destroy();
  QV_ObjectManager::Instance().UnSpawnAll();
}

}  // namespace redoubt
