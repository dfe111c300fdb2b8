#pragma once

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

// The electric storm. It wanders at random inside a square, and never leaves the field.
class ElectroTornado final : public Component {
 public:
  DirCode mDir = DirCode::Down;
  float mDamage = 1;       // Of one tick.
  float mInitialPosX = 0;  // The centre of the square.
  float mInitialPosY = 0;
  float mPosX = 0;
  float mPosY = 0;
  float mMoveRange = 400;  // Half the side of the square.
  float mSpeed = 400;
  float mChangeDirInterval = 1;
  float mChangeDirTime = 0;

  // Puts the storm on a point, and its square around it.
  void CentreOn(Vec2 point);
  void SetDir();
  // Turns any way but `dir`.
  void ChangeDir(DirCode dir);
  void Move();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace redoubt
