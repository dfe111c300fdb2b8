#include "game/battle/hazards/mine_data.h"


#include "game/enemies/enemy_tank.h"
#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"

namespace redoubt {

COMPONENT(MineData) { FIELDS(mPlayPro, mDamage); }

void MineData::OnFrame() {
  mPlayTime += Time::Delta();
  if (mPlayPro <= mPlayTime) MyDestory();
}

void MineData::OnDisable() { mPlayTime = 0; }

void MineData::MyDestory() {
  for (const Object* tank : mTank) {
    if (tank != nullptr) tank->Require<AmyTanksMoveAndFire>().mBeAtt->Require<AmyBeAtt>().ResetFlameData();
  }
  ReturnToPool(object());
}

void MineData::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Amy) mTank.emplace_back(&other.object());
}

void MineData::OnExit(Trigger& other) { std::erase(mTank, &other.object()); }

}  // namespace redoubt
