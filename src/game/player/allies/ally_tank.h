#pragma once

#include "game/enemies/roaming_tank.h"

namespace redoubt {

// An allied tank's mover and gun. It roams like an enemy, but the enemy freeze doesn't touch it.
class FriendlyMoveAndFire : public RoamingTank {
 public:
  bool mCanMove = true;  // False while it is stunned.

  void Move() override;
  void JudgeDontMove(const FixedList& dontmovething) override;
  void JudgeMove(const MoverList& movething) override;

  using RoamingTank::ChangeDir;
  // Every turn of an ally counts towards the lockout.
  void ChangeDir(DirCode Num, bool /*check*/) { RoamingTank::ChangeDir(Num, true); }

  void Fire();
  Routine PlayCreate();
  void CreateBullet();
  // The stun.
  Routine StopMove();

 private:
  void OnEnable() override { SetStunned(false); }
  void OnFrame() override;
  void TurnAtEdge(float& position, float last_position, float limit);
  void SetStunned(bool stunned);
};

}  // namespace redoubt
