// When and what an enemy tank fires.

#include <array>

#include "game/enemies/combat_sounds.h"
#include "game/enemies/enemy_bullet.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/enemies/shots/laser_column.h"
#include "game/enemies/shots/warning_line.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr int kBurstBullets = 3;
constexpr double kBurstGap = 0.2;
constexpr double kChargeLingers = 1;
constexpr Vec2 kLaserOrigin{0, 80};
constexpr double kLaserWarning = 1;
constexpr double kLaserHold = 3;
constexpr std::array<float, 4> kLaserAngles{0, -180, -90, 90};  // By DirCode.
constexpr std::array<float, 8> kReboundAngles{0, 45, 90, 135, 180, -45, -90, -135};

}  // namespace

void AmyTanksMoveAndFire::Fire() {
  if (!TickShotClock(mIsFire || needFire)) return;
  Start(PlayCreate());
  // The owed shot is now paid; left set, it would ask for another at the next tick.
  needFire = false;
}

// Plays one whole shot over time. For Three, the bullets leave 0, 0.2 and 0.4 seconds after the
// animation wait, and the charge effect goes out one second after the last.
Routine AmyTanksMoveAndFire::PlayCreate() {
  PlayFireAnimation();
  if (xuli) xuli->SetActive(true);
  co_await Seconds(mAttAnimationInterval);

  // Read after the wait, so a mode set during the animation still applies to this shot.
  if (mFireType == FireType::Laser) {
    co_await FireLaser();
  } else {
    const int bullets = mFireType == FireType::Three ? kBurstBullets : 1;
    for (int bullet = 0; bullet < bullets; ++bullet) {
      if (bullet > 0) co_await Seconds(kBurstGap);
      CreateBullet();
    }
  }
  // Three and Laser last for one shot; OnFindPlayer has to choose them again.
  mFireType = FireType::Single;

  co_await Seconds(kChargeLingers);
  if (xuli) xuli->SetActive(false);
}

Routine AmyTanksMoveAndFire::FireLaser() {
  // Holds the tank for the second of warning and the three seconds of laser, so the column starts
  // where the warning was shown.
  isSkill = true;
  const float angle = kLaserAngles[static_cast<size_t>(mDir)];
  WarnOfTankColumn(object().parent(), object().position().xy() + kLaserOrigin, angle);
  co_await Seconds(kLaserWarning);
  FireLaserColumn(object().parent(), "Boss1LaserColumn", object().position().xy() + kLaserOrigin,
                  angle, tankData->mDamage);
  co_await Seconds(kLaserHold);
  isSkill = false;
}

void AmyTanksMoveAndFire::CreateBullet() {
  PlaySound(combat_sounds::kEnemyShot);
  const Muzzle muzzle = Discharge();
  FireEnemyBullet(object().parent(), "AmyTanksBullet/" + mBulletName, mBulletName, muzzle.point,
                  muzzle.dir, tankData->mDamage);
}

void AmyTanksMoveAndFire::CreateSomeBullet() {
  // The angles are 45 degrees apart and close the circle, so the ring does not depend on the
  // tank's heading.
  for (const float angle : kReboundAngles) {
    FireBarrageShot(object().parent(), "BarrageBatteryBullet2", "AmyBarrageBatteryABullet2",
                    object().position().xy(), Radians(angle));
  }
}

void AmyTanksMoveAndFire::OnFindPlayer() {
  const AmyTankType kind = tankData->tankType;
  if (kind != AmyTankType::ThreeShot && kind != AmyTankType::Laser) {
    // This flag belongs to the sensor, which clears it when its view is empty; needFire is a
    // single owed shot that Fire clears.
    mNeedFire = true;
    return;
  }
  mFireType = kind == AmyTankType::Laser ? FireType::Laser : FireType::Three;
  FireAtOnce();
}

void AmyTanksMoveAndFire::ChangeDirEx(DirCode dir) {
  // A bullet flying left came from the right, so the tank turns right.
  mDir = Opposite(dir);
  FireAtOnce();
}

// Skips the fire roll, and puts off the next timed turn.
void AmyTanksMoveAndFire::FireAtOnce() {
  mIsFire = true;
  needFire = true;
  mChangeDirTime = 0;
  JudgeState();
}

}  // namespace redoubt
