// The director puts enemy tanks, turrets and bosses on the field, and counts them.

#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_move.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/off_screen_arrow.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr float kEasedTurretHp = 2;
// Tenths of the full health: a boss with 50 starts an eased game with 50 * 7 / 10 = 35.
constexpr float kEasedBossTenths = 7;

}  // namespace

Object* CreateMap::PlaceEnemyTank(const std::string& name, Vec3 position) {
  Object& tank = *SpawnPooled("AmyTanks/" + name, position, mAmyTankBG);
  auto& mover = tank.Require<AmyTanksMoveAndFire>();
  // Sets the mover's own proposed and last positions too, so a reused tank does not take its first
  // step from where its former life ended.
  mover.PlaceAt(position);
  mover.mArrow = SpawnOffScreenArrow(mArrowBG);
  mover.mCamera = mMainCamera;
  MyCollider2DClass::Instance().AddMover(mover);
  ++PlayerData::Instance().mAmyNum;
  return &tank;
}

Object* CreateMap::PlaceBoss(const std::string& name, Vec3 position) {
  Object* boss = SpawnPooled("Boss/" + name, position, mAmyTankBG);
  // Leaves before anything is registered or counted, so mAmyNum does not include a boss that never
  // came.
  if (boss == nullptr) return nullptr;
  auto& mover = boss->Require<AmyBossMove>();
  mover.PlaceAt(position);
  auto& record = boss->Require<AmyBossData>();
  record.mPlayerTank = mPlayerTank;
  record.mArrow = SpawnOffScreenArrow(mArrowBG);
  record.mCamera = mMainCamera;
  record.mWidth = mover.mBossWidth;
  record.mHeight = mover.mBossHeight;
  // Reads and writes the same field, so it may run only once per placement: a second pass would
  // turn 70 into 49.
  if (PlayerData::Instance().IsEased()) record.mHp = record.mHp * kEasedBossTenths / 10;
  MyCollider2DClass::Instance().AddMover(mover);
  ++PlayerData::Instance().mAmyNum;
  return boss;
}

Object* CreateMap::CreateAmyBatterysEx(const std::string& Objname, Vec2 Pos) {
  Object* turret = CreateAmyBatterys(Objname, GetMapPos(Pos));
  // Replaces the turret's health, where a boss's is scaled. Turrets placed through the Vec3 method
  // directly keep their own.
  if (PlayerData::Instance().IsEased()) turret->Require<AmyBatterysData>().mHp = kEasedTurretHp;
  return turret;
}

Object* CreateMap::CreateAmyBatterys(const std::string& Objname, Vec3 Pos) {
  Object& turret = *SpawnPooled("AmyBatterys/" + Objname, Pos, mBatteryBG);
  auto& record = turret.Require<AmyBatterysData>();
  record.mPlayerTank = mPlayerTank;
  record.mArrow = SpawnOffScreenArrow(mArrowBG);
  record.mCamera = mMainCamera;
  // A turret joins the fixed obstacles, not the movers, but counts in mAmyNum like a tank or boss.
  MyCollider2DClass::Instance().AddFixed(record);
  ++PlayerData::Instance().mAmyNum;
  return &turret;
}

}  // namespace redoubt
