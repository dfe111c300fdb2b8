/*
 * Drives a tank about at random and decides when it shoots. Roam makes the fire decision, the
 * advance and the timed turn, in that order. Turns forced by ReturnLastPos are counted towards the
 * lockout, whose clocks run in TickLockout. DecideFire turns the sensor's mNeedFire into mIsFire,
 * and JudgeState brings the picture in line with it.
 */
#include "game/enemies/roaming_tank.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr int kTurnsToLockout = 10;
constexpr float kLockoutSeconds = 1;
constexpr float kWindowSeconds = 1;
constexpr float kRollHeadStart = 1;
constexpr float kFirstShotDelay = 0.15F;

}  // namespace

COMPONENT(RoamingTank) {
  INHERITS(TankMover);
  FIELDS(mSpeed, mChangeDirInterval);
  FIELDS(mMoveFront, mMoveSide, mMoveBack, mFireFront, mFireSide, mFireBack, mDust, mBeAtt);
  FIELDS(mAtt, mAttLength, mAttFrontPosX, mAttBackPosX, mAttSidePosY);
  FIELDS(mBulletFrontPosY, mBulletBackPosY, mBulletSidePosX, mBulletName);
  FIELDS(mFirePro, mFireInterval, mAttTimeInterval, mAttAnimationInterval);
}

void RoamingTank::OnCreate() {
  mNowSprite = mMoveFront;
  ChangeDir();
  auto& sensor = mAtt->Require<Trigger>();
  sensor.size.y = mAttLength;
  sensor.SetEnabled(true);
  JudgeState();
}

// The next life doesn't begin by shooting at what this one saw.
void RoamingTank::OnDisable() { mNeedFire = mIsFire = false; }

void RoamingTank::Roam() {
  DecideFire();
  mChangeDirTime += Time::Delta();
  Advance(Along(mDir) * (mSpeed * Time::Delta()));
  if (mChangeDirTime >= mChangeDirInterval) {
    ChangeDir();
    // Subtracting keeps the remainder: with an interval of 3, a clock at 3.02 goes on from 0.02.
    mChangeDirTime -= mChangeDirInterval;
  }
}

void RoamingTank::StopAtMines() {
  if (BlockedByMine(box())) Revert();
}

void RoamingTank::SetPos() {
  JudgeState();
  TankMover::SetPos();
}

void RoamingTank::ReturnLastPos() {
  Revert();
  ChangeDir(mDir, true);
}

void RoamingTank::ChangeDir() { mDir = static_cast<DirCode>(Random::FromNewId().Range(0, 4)); }

void RoamingTank::ChangeDir(DirCode Num, bool btest) {
  // The tenth counted turn clears bcheck before the test below, so it is itself left out. Turns
  // left out still count, and ten more within the window would start the lockout's second afresh.
  if (btest && ++changeTimes >= kTurnsToLockout) {
    bcheck = false;
    checkLeftTime = kLockoutSeconds;
    changeTimes = 0;
    clearTime = kWindowSeconds;
  }
  if (btest && !bcheck) return;
  mDir = OtherDirection(Random::FromNewId().Range(0, 3), Num);
}

void RoamingTank::TickLockout() {
  const float dt = Time::Delta();
  if (!bcheck) {
    bcheck = checkLeftTime <= dt;
    checkLeftTime = bcheck ? kLockoutSeconds : checkLeftTime - dt;
  }
  if (clearTime > dt) {
    clearTime -= dt;
  } else {
    changeTimes = 0;
    clearTime = kWindowSeconds;
  }
}

void RoamingTank::DecideFire() {
  if (!mNeedFire) {
    // The head start shortens the wait after a sighting: with mFireInterval at 1.1 the first roll
    // comes after 0.1 seconds, later ones after 1.1. Once a roll succeeds, fire mode lasts until
    // mNeedFire falls.
    mFireTime = kRollHeadStart;
    mIsFire = false;
  } else if (mIsFire) {
    mFireTime = 0;
  } else {
    mFireTime += Time::Delta();
    if (mFireTime < mFireInterval) return;
    mIsFire = Random::FromClock().Range(0, 100) < mFirePro;
    mFireTime = 0;
  }
}

bool RoamingTank::TickShotClock(bool firing) {
  // Outside fire mode the clock is parked just short of a shot: with an interval of 5 it waits at
  // 4.85, so the first shot falls due 0.15 seconds after firing begins.
  mAttTime = firing ? mAttTime + Time::Delta() : mAttTimeInterval - kFirstShotDelay;
  if (mAttTime < mAttTimeInterval) return false;
  mAttTime -= mAttTimeInterval;
  return true;
}

}  // namespace redoubt
