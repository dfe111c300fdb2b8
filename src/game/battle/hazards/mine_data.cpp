/*
 * Keeps track of the enemy tanks inside a piece of a mine's explosion, so that their flame data
 * can be reset when the piece ends, before the base class finishes it off.
 */
#include "game/battle/hazards/mine_data.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/enemy_tank.h"
#include "game/framework/tags.h"

namespace redoubt {

COMPONENT(MineData) {
  INHERITS(ShortLived);
  FIELDS(mDamage);
}

void MineData::MyDestory() {
  for (const Object* tank : mTank) {
    if (tank != nullptr)
      tank->Require<AmyTanksMoveAndFire>().mBeAtt->Require<AmyBeAtt>().ResetFlameData();
  }
  ShortLived::MyDestory();
}

void MineData::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Amy) mTank.emplace_back(&other.object());
}

void MineData::OnExit(Trigger& other) { std::erase(mTank, &other.object()); }

}  // namespace redoubt
