/*
 * Keeps the tank's health, level and upgrades, and turns hits and items into changes of them.
 * SetShape ties health to the level: one point at level 0, two at level 1 and three at level 2.
 * OnFrame starts the death once health is gone and counts down the wall, shield and freeze times
 * that the setters started. PlayerData carries what has to outlast this object's own fields, such
 * as the saved abilities and health.
 */
#include "game/player/tank/player_tank_data.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/framework/audio_manager.h"
#include "game/player/input/joystick.h"
#include "game/player/tank/player_tank.h"

namespace redoubt {
namespace {

constexpr float kHitWudiSeconds = 1;
constexpr float kSlowestBarrage = 12;
constexpr int kShopMines = 3;

// Takes this frame off an upgrade's time; true once that has run out.
bool RunsOut(float& seconds_left) {
  // With 0.01 left and a frame of 0.02 this returns true and leaves the 0.01 in place. The caller
  // must clear the upgrade's flag, or the end would be reported again on the next frame.
  if (seconds_left <= Time::Delta()) return true;
  seconds_left -= Time::Delta();
  return false;
}

}  // namespace

COMPONENT(MainTankAData) {
  FIELDS(mDamage, superObject, protectorObject, mabiObject, roationBullet);
  HANDLERS(CancelWudi);
}

void MainTankAData::OnCreate() {
  // The map stays null in a scene without this object, so the methods here test it before use.
  if (const Object* map = Object::FindInScene("Canvas/MAP")) createMap = map->Get<CreateMap>();
}

// A rebuilt field has plain walls and no freeze, so those clocks have nothing left to time.
void MainTankAData::OnEnable() {
  mIsDead = false;
  // A tank that comes back from death gets one point; health above that is kept.
  mHp = std::max(mHp, 1.0F);
  // If a wall upgrade is still marked, a zero clock makes the next countdown end it.
  iEnhanceWallLeftTime = 0;
  bTimePause = false;
}

void MainTankAData::OnFrame() {
  if (mHp <= 0 && !mIsDead && !IsStageWon()) {
    // Health stays at zero or below while the tank dies, so this flag is what keeps Death from
    // starting on every frame.
    mIsDead = true;
    Start(Death());
  }
  CountDownUpgrades();
}

void MainTankAData::CountDownUpgrades() {
  if (bEnhanceWall > kNoWallUpgrade && RunsOut(iEnhanceWallLeftTime)) {
    bEnhanceWall = kNoWallUpgrade;
    if (createMap) createMap->EnhancedBase(ObstacleType::BaseWall, false);
  }
  if (bProtectorZhao && RunsOut(iProtectorLeftTime)) {
    bProtectorZhao = false;
    protectorObject->SetActive(false);
  }
  if (bTimePause && RunsOut(iTimePauseLeftTime)) {
    bTimePause = false;
    if (!IsFailing()) PlayerData::Instance().bPause = false;  // A loss has a freeze of its own.
  }
}

PlayerMoveAndFire& MainTankAData::mover() const { return Require<PlayerMoveAndFire>(); }

bool MainTankAData::IsStageWon() const { return createMap && createMap->isWin; }
bool MainTankAData::IsExitOpen() const { return createMap && createMap->IsExitOpen(); }

// Each talent level takes one off: level 3 gives 12 - 3 = 9.
float MainTankAData::BarrageInterval() {
  const int talent = PlayerData::Instance().GetTalentLevel(TalentId::BarrageInterval);
  return kSlowestBarrage - static_cast<float>(talent);
}

// Does not test for an untouchable tank itself; PlayerBeAtt does that before it calls.
void MainTankAData::OnBeAttacked(int damage) {
  if (IsStageWon()) return;
  mover().StartWudiTexiao(kHitWudiSeconds);
  // The size of the damage counts only at level 0. Above that any hit costs one level: a mine's 2
  // takes a Level2 tank to Level1, and SetShape then sets its health to 2.
  if (tankShape <= TankShape::Level0) {
    mHp -= static_cast<float>(damage);
    return;
  }
  PlaySound(combat_sounds::kSurvivedHit);
  SetShape(tankShape == TankShape::Level2 ? TankShape::Level1 : TankShape::Level0);
  StartWudi(kHitWudiSeconds);
}

void MainTankAData::StartWudi(float seconds) {
  // The end of an earlier period, if still pending, would cut the new one short.
  CancelCalls("CancelWudi");
  wudi = true;
  CallAfter("CancelWudi", seconds);
}

void MainTankAData::SetShape(TankShape level) {
  Log::Info("SetShape       ", static_cast<int>(level));
  // Asking for the level the tank already has refills no health and saves nothing.
  if (level == tankShape) return;
  tankShape = std::clamp(level, TankShape::Level0, TankShape::Level2);
  mHp = mDamage = static_cast<float>(static_cast<int>(tankShape) + 1);
  superObject->SetActive(tankShape == TankShape::Level2);
  PlayerData::Instance().SaveShap();
  // There are only two sprite sets, so levels 1 and 2 share the second.
  mover().ChangeShap(tankShape == TankShape::Level0 ? 0 : 1);
}

void MainTankAData::SetAutoBullet() {
  // The exchange sets the flag and returns its old value, so a second such item changes and saves
  // nothing.
  if (std::exchange(bAutoFire, true)) return;
  if (createMap && PlayerData::Instance().mIsJoystic) {
    createMap->mFireBtn->SetActive(false);
    createMap->joystic->changePos = true;
  }
  PlayerData::Instance().SaveAutoBullet();
}

void MainTankAData::SetBulletSpeed() {
  if (!std::exchange(bSpeedUpBullet, true)) PlayerData::Instance().SaveSpeedBullte();
}

void MainTankAData::SetBulletRotation() {
  if (bRotationBullet) return;
  // The flag and the object that shows it have to change together, so this does not set the flag
  // alone.
  EnableRoationBullet(true);
  PlayerData::Instance().SaveRotationBullet();
}

void MainTankAData::SetBulletYueya() {
  if (!std::exchange(bYueyaBullet, true)) PlayerData::Instance().SaveYueYaBullet();
}

void MainTankAData::SetDanmu(bool active, float cd) {
  bDanMu = active;
  iDanmuMaxCd = iDanmuCd = cd;
}

void MainTankAData::SetDiLeiCount(int count) {
  // The count is added: a stock of 3 and a call with 1 make 4.
  iWineCount += count;
  PlayerData::Instance().saveDileiCount = iWineCount;
  PlayerData::Instance().DiLeiCount();
}

void MainTankAData::SetEnhance(ObstacleType kind, float seconds) {
  bEnhanceWall = kind;
  // The new time replaces what was left: 15 seconds left and a new 20 make 20, not 35. The freeze
  // and the shield work the same way.
  iEnhanceWallLeftTime = seconds;
  if (createMap)
    createMap->EnhancedBase(kind > kNoWallUpgrade ? kind : ObstacleType::BaseWall, true);
}

void MainTankAData::SetTimePaused(bool paused, float seconds) {
  bTimePause = paused;
  iTimePauseLeftTime = seconds;
  if (paused) PlayerData::Instance().bPause = true;
}

void MainTankAData::SetProtectorZhao(bool on, float seconds) {
  bProtectorZhao = on;
  iProtectorLeftTime = seconds;
  if (on) protectorObject->SetActive(true);
}

void MainTankAData::EnableRoationBullet(bool on) {
  bRotationBullet = on;
  roationBullet->SetActive(on);
}

void MainTankAData::ResetData() {
  LoseAbilities();
  tankShape = TankShape::Level0;
  iWineCount = 0;
  bShowAd = 0;
}

// Leaves the level and the mines alone; ResetData clears those as well.
void MainTankAData::LoseAbilities() {
  bFireBullte = bDanMu = bAutoFire = bYueyaBullet = bSpeedUpBullet = false;
  bCanRelive = 0;
  EnableRoationBullet(false);
}

// Gives the tank what is equipped from the shop.
void MainTankAData::RefreshSkill() {
  const PlayerData& player = PlayerData::Instance();
  SetShape(player.IsEquipped(ShopItemId::StrongerTank) ? TankShape::Level1 : TankShape::Level0);
  bFireBullte = player.IsEquipped(ShopItemId::FireBullets);
  if (player.IsEquipped(ShopItemId::Barrage)) SetDanmu(true, BarrageInterval());
  // This adds three to the stock, so it makes exactly three only after ResetData has emptied it.
  if (player.IsEquipped(ShopItemId::Mines)) SetDiLeiCount(kShopMines);
  // Every run has one revive charge for free.
  bCanRelive = player.IsEquipped(ShopItemId::ReviveCharge) ? 2 : 1;
  if (player.IsEquipped(ShopItemId::AutoFire)) bAutoFire = true;
}

void MainTankAData::WriteDataHp() { PlayerData::Instance().NowHp = mHp; }

// SetShape sets health from a new level, so a restored value lasts only if this is called after
// it.
void MainTankAData::ReadDataHp() { mHp = PlayerData::Instance().NowHp; }

}  // namespace redoubt
