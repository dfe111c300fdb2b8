#pragma once

#include "game/battle/mover.h"
#include "game/framework/directions.h"

namespace redoubt {

// A boss's mover: it wanders over the whole field, and only the field's edge turns it away.
class AmyBossMove : public Mover {
 public:
  DirCode mDir = DirCode::Down;
  float mBossWidth = 388;
  float mBossHeight = 370;
  float mSpeed = 0;
  int mCanMove = 0;  // How many skills hold the boss in place.
  float mChangeDirTime = 0;
  float mChangeDirInterval = 10;  // The same for every boss.

  void Move() override;
  void JudgePos(const FixedList& dontmovething);
  void JudgeDontMove(const FixedList& dontmovething) override { JudgePos(dontmovething); }
  // A boss yields to nobody; a tank that runs into it pushes it back.
  void JudgeMove(const MoverList& /*movething*/) override {}
  void ReturnLastPos() override;
  Vec2 size() const override { return {mBossWidth, mBossHeight}; }
  float speed() const override { return mSpeed; }

  // Turns any way, and any way but `num`.
  void ChangeDir();
  void ChangeDir(DirCode num);

 private:
  void OnEnable() override { mCanMove = 0; }
  void TurnAtEdge(float& coordinate, float limit);
};

}  // namespace redoubt
