#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/box.h"
#include "game/framework/directions.h"

namespace redoubt {

// A laid mine. It arms itself, watches its row and column, and explodes into four arms of flame.
class Mine final : public Component {
 public:
  bool mIsBomb = false;  // It has exploded and blocks no longer.
  float mWidth = 140;    // The box that blocks tanks which have left it.
  float mHeight = 140;
  bool mPlayerTankComeTime = false;
  float mPreDis = 112;  // The spacing of flame pieces.
  float mBombDamage = 2;
  Ref<Object> mSprite;
  std::vector<Ref<Object>> mObstacle;  // The blocks in its row and column.
  int mBombDis = 4;                    // An arm's reach in pieces.
  Ref<Trigger> boxX;
  Ref<Trigger> boxY;
  float boomCd = 2;          // Seconds until it is armed.
  bool bBoom = false;        // It has been triggered.
  bool isActiveBoom = true;  // It may still be triggered.

  // Starts arming a mine that has just been laid.
  void Reset();
  // Explodes at once, armed or not.
  void MineBomb();
  void JudgeObstacleEnter(const Trigger& collision);
  void JudgePlayerEnter();
  void TankEnterBomb();

  Box box() const { return {object().position().xy(), {mWidth, mHeight}}; }

 private:
  void OnFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  void ForgetBrokenBlocks();
  Routine Detonate();
  Routine Arm(DirCode dir);
  Routine ArmsAtOnce();
  Routine Flames(DirCode dir, int length);
  Routine End();
  void CentreBlast(float damage);
  int ArmLength(DirCode dir) const;
  Object* SpawnPiece(const char* path, Vec3 position, float damage, DirCode dir = DirCode::Down);
};

// One bar of a mine's cross: tells the mine of the blocks and enemies that it meets.
class MineAtt final : public Component {
 private:
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
