#pragma once

#include "engine/scene/component.h"
#include "game/battle/obstacle_type.h"
#include "game/player/tank/tank_shape.h"

namespace redoubt {

class CreateMap;
class PlayerMoveAndFire;

// The record of the player's tank: hit points, level, upgrades, and its death and revival.
class MainTankAData final : public Component {
 public:
  bool mIsDead = false;
  float mHp = 1;
  float mDamage = 1;
  Ref<Object> mEndBG;           // The revive screen.
  Ref<Object> superObject;      // The look of level 2.
  Ref<Object> protectorObject;  // The shield's bubble.
  Ref<Object> mabiObject;       // The sparks of paralysis.
  Ref<Object> roationBullet;
  bool wudi = false;  // Briefly invincible, after a lost level or a revival.
  Ref<CreateMap> createMap;
  TankShape tankShape = TankShape::Unset;
  bool bFireBullte = false;
  // The kind of the base's walls while an upgrade lasts; kNoWallUpgrade otherwise.
  ObstacleType bEnhanceWall = ObstacleType::BaseWall;
  float iEnhanceWallLeftTime = 0;
  int iWineCount = 0;  // Mines carried.
  bool bTimePause = false;
  float iTimePauseLeftTime = 0;
  bool bProtectorZhao = false;  // Shielded.
  float iProtectorLeftTime = 0;
  bool bDanMu = false;  // The barrage, and the seconds between two of them.
  float iDanmuMaxCd = 0;
  float iDanmuCd = 0;
  int bCanRelive = 0;  // Revive charges: revivals without the revive screen.
  int bShowAd = 1;     // Revive offers: showings of the revive screen.
  bool bAutoFire = false;
  bool bSpeedUpBullet = false;
  bool bRotationBullet = false;
  bool bYueyaBullet = false;

  static constexpr ObstacleType kNoWallUpgrade{0};
  // The seconds between two barrages, at the player's talent.
  static float BarrageInterval();

  bool IsWudi() const { return wudi || bProtectorZhao; }
  bool IsStageWon() const;
  bool IsExitOpen() const;
  bool IsUntouchable() const { return IsWudi() || IsStageWon(); }
  // A hit costs a level, or hit points at level 0. A shield is for the caller to respect.
  void OnBeAttacked(int damage);
  void CancelWudi() { wudi = false; }
  void SetShape(TankShape level);

  // Upgrades.
  void SetAutoBullet();
  void SetBulletSpeed();
  void SetBulletRotation();
  void SetBulletYueya();
  void SetDanmu(bool active, float cd);
  // Adds to the mines carried.
  void SetDiLeiCount(int count);
  void SetEnhance(ObstacleType kind, float seconds);
  void SetTimePaused(bool paused, float seconds);
  void SetProtectorZhao(bool on, float seconds);
  void EnableRoationBullet(bool on);
  // Clears the abilities that carry over between stages.
  void ResetData();
  // Gives the tank of a new run what is equipped in the shop.
  void RefreshSkill();

  // tank_death.cpp
  Routine Death();
  // Freezes the battle, then opens the revive screen or a lose panel.
  Routine OnFail();
  void Reborn();

  void WriteDataHp();
  void ReadDataHp();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void CountDownUpgrades();
  void LoseAbilities();
  void Wreck();
  void Repair();
  void StartWudi(float seconds);
  bool IsFailing() const;
  PlayerMoveAndFire& mover() const;
};

}  // namespace redoubt
