#pragma once

#include <vector>

#include "game/enemies/roaming_tank.h"

namespace redoubt {

class AmyTanksData;

// An enemy tank's mover, gun and skills. Its definitions are split by job, over the files named
// below; its hit points and kind are in AmyTanksData.
class AmyTanksMoveAndFire : public RoamingTank {
 public:
  enum class FireType { Single, Three, Laser };

  // Set by the spawner.
  Ref<Object> mArrow;
  Ref<Object> mCamera;

  Ref<AmyTanksData> tankData;
  bool needFire = false;  // A shot is owed, whatever the fire mode.
  FireType mFireType = FireType::Single;
  Ref<Object> xuli;  // The charge effect around a shot, if it has one.

  bool isSkill = false;  // A jump, a launch or the laser holds it in place.
  float skillTime = 5;
  float skillPassTime = 0;
  Ref<Object> mJumpSkill;  // Shown during the jump, and during the launch.
  Ref<Object> mDaodanSkill;

  // enemy_tank.cpp
  void Move() override;
  void JudgeDontMove(const FixedList& dontmovething) override;
  void JudgeMove(const MoverList& movething) override;
  void SetArrow();
  void UnSpawnArrow();

  // enemy_tank_firing.cpp
  void Fire();
  Routine PlayCreate();
  void CreateBullet();
  // The rebounding shield's ring of eight shots.
  void CreateSomeBullet();
  void OnFindPlayer();
  // Faces the way from which a bullet flying along `dir` came, and shoots.
  void ChangeDirEx(DirCode dir);

  // enemy_tank_skills.cpp
  void DoSkill();
  Routine JumpSkill();
  Routine DaodanSkill();
  // One try for a landing point among the cells. It breaks the block that stands there.
  bool FindOnePos(const std::vector<Vec2>& randomPos, Vec2& position);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  bool IsHalted() const;
  void TurnAtEdge(float& position, float& last_position, float limit);
  void FireAtOnce();
  Routine FireLaser();
  void EndSkill();
  void AbandonSkill();
};

}  // namespace redoubt
