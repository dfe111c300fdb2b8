#pragma once

#include <optional>
#include <string>

#include "game/battle/hazards/mine_lists.h"
#include "game/battle/mover.h"
#include "game/framework/directions.h"

namespace redoubt {

// What enemy and allied tanks share: they walk at random, turn when something is in their way, and
// fire at what their front sensor sees.
//
// A tank that has to turn ten times within a second is wedged in. It is then locked out for a
// second: it stops turning and drives through other tanks.
class RoamingTank : public TankMover, public MineLists {
 public:
  // Which of the six pictures shows, and which way round.
  struct State {
    DirCode dir;
    bool firing;
    bool operator==(const State&) const = default;
  };

  DirCode mDir = DirCode::Down;
  float mSpeed = 0;
  float mChangeDirTime = 0;
  float mChangeDirInterval = 3;

  bool bcheck = true;       // False during a lockout.
  float checkLeftTime = 1;  // What is left of the lockout.
  int changeTimes = 0;      // Counted turns in the current window.
  float clearTime = 1;      // What is left of that window.

  std::optional<State> mState, mLastState;
  Ref<Object> mNowSprite;
  Ref<Object> mMoveFront, mMoveSide, mMoveBack, mFireFront, mFireSide, mFireBack;
  Ref<Object> mDust;
  Ref<Object> mBeAtt;  // The hit box.
  Ref<Object> mAtt;    // The front sensor.
  float mAttLength = 0;
  // Where the gun lies across the facing, and how far it reaches along it.
  float mAttFrontPosX = 0, mAttBackPosX = 0, mAttSidePosY = 0;
  float mBulletFrontPosY = 0, mBulletBackPosY = 0, mBulletSidePosX = 0;

  bool mNeedFire = false;  // The sensor's wish.
  bool mIsFire = false;    // Fire mode.
  int mFirePro = 0;        // The chance, in percent, that a roll enters fire mode.
  float mFireTime = 1;     // The clock and the period of that roll.
  float mFireInterval = 1.1F;
  float mAttTime = 0;  // The clock and the period of shots in fire mode.
  float mAttTimeInterval = 5;
  float mAttAnimationInterval = 0.15F;  // From the start of the fire animation to the shot.
  std::string mBulletName;

  void SetPos() override;
  // Back to the last position, with a counted turn.
  void ReturnLastPos() override;
  float speed() const override { return mSpeed; }

  // Turns to any direction, perhaps the same.
  void ChangeDir();
  // Turns to a direction other than `Num`. A counted turn is left out during a lockout.
  void ChangeDir(DirCode Num, bool btest);
  // Brings the picture, the sensor and the dust in line with the direction and the fire mode.
  void JudgeState();

 protected:
  // Where a bullet starts, in the frame of the tank's parent, and where it goes.
  struct Muzzle {
    Vec2 point;
    DirCode dir;
  };

  void OnCreate() override;
  void OnDisable() override;

  // One step: the fire decision, the advance and the timed turn.
  void Roam();
  void StopAtMines();
  // One frame of the lockout's and the window's clocks.
  void TickLockout();

  // One frame of the shot clock; true when a shot is due.
  bool TickShotClock(bool firing);
  void PlayFireAnimation();
  // Kicks the gun of the picture that shows.
  Muzzle Discharge();
  bool ShowsFireSprite() const { return mLastState && mLastState->firing; }

 private:
  void DecideFire();
  void ShowPicture(State state);
  void PlaceSensorAndDust(DirCode dir);
  Vec2 GunOffset(DirCode dir) const;
};

}  // namespace redoubt
