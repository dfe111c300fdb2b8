/*
 * Keeps an enemy tank's hit points and shield, and carries out its death. Hits only lower mHp; the
 * next frame step finds it at or below zero and ends the life once, however many hits landed. The
 * same step runs the shield timer, whose state AmyBeAtt checks before passing on a bullet.
 */
#include "game/enemies/enemy_tank_data.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/enemies/bounty.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/tank_body.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr float kShieldUpSeconds = 4;
constexpr float kShieldDownSeconds = 5;
constexpr int kCoins = 1;

}  // namespace

COMPONENT(AmyTanksData) { FIELDS(mHp, mMaxHp, mDamage, mAddMoney, tankType, wudiObject); }

// However this life ended, the next begins whole and unshielded.
void AmyTanksData::OnDisable() {
  mHp = mMaxHp;
  SetShield(AmyWudi::None, kFirstShieldDelay);
}

void AmyTanksData::OnFrame() {
  // Checked ahead of the freeze, so a tank can die while its shield timer stands still.
  if (mHp <= 0) return MyDestory();
  const bool has_shield = tankType == AmyTankType::Shield || tankType == AmyTankType::ReboundShield;
  if (!has_shield || PlayerData::Instance().bPause) return;
  if (wudiTime > Time::Delta()) {
    wudiTime -= Time::Delta();
  } else {
    OnRemoveWudi();
  }
}

void AmyTanksData::OnRemoveWudi() {
  // The cycle is 4 seconds down at first, then 4 up and 5 down in turn.
  if (isWudi != AmyWudi::None) return SetShield(AmyWudi::None, kShieldDownSeconds);
  SetShield(tankType == AmyTankType::Shield ? AmyWudi::Shield : AmyWudi::Rebound, kShieldUpSeconds);
}

void AmyTanksData::SetShield(AmyWudi state, float seconds) {
  isWudi = state;
  wudiTime = seconds;
  if (wudiObject) wudiObject->SetActive(state != AmyWudi::None);
}

void AmyTanksData::BePlayerAtt(float damage, DirCode dir) {
  mHp -= damage;
  if (mHp <= 0) {
    SpawnBlast(Blast::Base, object());
    // Leaves the death to the frame step, and skips the flinch and the turn, which are for
    // survivors.
    return;
  }
  PlaySound(combat_sounds::kSurvivedHit);
  Require<TankBody>().Flinch();
  if (tankType == AmyTankType::ReAttack) Require<AmyTanksMoveAndFire>().ChangeDirEx(dir);
}

void AmyTanksData::MyDestory() {
  PlaySound(combat_sounds::kKill);
  // Uses the tank's parent and position, so it must come before the return to the pool.
  PayBounty(object(), kCoins, mAddMoney);
  Require<AmyTanksMoveAndFire>().UnSpawnArrow();
  MyCollider2DClass::Instance().RemoveMover(object());
  ReturnToPool(object());
  if (CreateMap::instance) CreateMap::instance->CreateOneItem();
}

}  // namespace redoubt
