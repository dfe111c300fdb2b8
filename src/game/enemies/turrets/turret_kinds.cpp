/*
 * Implements three turret guns on top of TickTo. The normal one is armed by a range trigger on a
 * child object and fires its volleys from a routine. The barrage one fires its whole ring within
 * one frame, while the laser one runs a routine that warns first and shoots later. The normal and
 * laser guns take their damage from the AmyBatterysData beside them.
 */
#include "game/enemies/turrets/turret_kinds.h"

#include <array>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/enemies/enemy_bullet.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/enemies/shots/warning_line.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

struct Barrel {
  Vec2 mouth;
  DirCode dir;
};

constexpr std::array<Barrel, 4> kBarrels{{
    {{-61.1F, 19}, DirCode::Left},
    {{61.1F, 19}, DirCode::Right},
    {{0, 67.6F}, DirCode::Up},
    {{0, -41}, DirCode::Down},
}};
constexpr int kVolleys = 3;
constexpr std::array<float, 12> kRingAngles{0,   30,  60,  90,  120,  150,
                                            180, -30, -60, -90, -120, -150};
constexpr double kWarningSeconds = 0.5;

}  // namespace

COMPONENT(AmyBatteryFire) {
  INHERITS(ChargingTurretGun);
  FIELDS(mCreateBulletInterval);
}

COMPONENT(AmyBatteryAtt) {}

COMPONENT(AmyBarrageBatteryFire) { INHERITS(ChargingTurretGun); }

COMPONENT(AmyLaserBatteryFire) {
  INHERITS(TurretGun);
  FIELDS(mRedLineTime, crystal);
}

void AmyBatteryFire::OnEnable() {
  ChargingTurretGun::OnEnable();
  // A turret that is switched on again must not remember a player who was in range before.
  mCanFire = mIsFire = false;
}

void AmyBatteryFire::Operate() {
  // One sighting is enough: mIsFire stays set after the player leaves, until the burst begins.
  // While it is unset the clock is held at zero, so the first burst comes a full interval after
  // the player enters.
  if (mCanFire) mIsFire = true;
  if (!mIsFire) {
    mAttTime = 0;
  } else if (TickTo(mAttInterval)) {
    Start(Burst());
  }
  UpdatePicture();
}

Routine AmyBatteryFire::Burst() {
  // Cleared as the burst begins, so the next one needs the player in range again. If he still is,
  // Operate sets it anew and the clock runs on during the remaining volleys.
  mIsFire = false;
  for (int volley = 0; volley < kVolleys; ++volley) {
    // The wait comes only between volleys: with 0.2 seconds they leave at 0, 0.2 and 0.4.
    if (volley > 0) co_await Seconds(mCreateBulletInterval);
    FireVolley();
  }
}

void AmyBatteryFire::FireVolley() {
  const std::string path = "AmyBatteryBullet/" + mBulletName;
  const float damage = Require<AmyBatterysData>().mDamage;
  for (const Barrel& barrel : kBarrels) {
    FireEnemyBullet(object().parent(), path, "AmyBatteryABullet",
                    object().position().xy() + barrel.mouth, barrel.dir, damage);
  }
  Recoil();
}

void AmyBatteryAtt::Notice(const Trigger& other, bool inside) {
  if (other.tag() == Tag::Player) object().parent()->Require<AmyBatteryFire>().mCanFire = inside;
}

void AmyBarrageBatteryFire::Operate() {
  if (TickTo(mAttInterval)) {
    for (const float angle : kRingAngles) {
      FireBarrageShot(object().parent(), mBulletName, "AmyBarrageBatteryABullet",
                      object().position().xy(), Radians(angle));
    }
    Recoil();
  }
  UpdatePicture();
}

void AmyLaserBatteryFire::Operate() {
  // Only the first shot is timed by mRedLineTime alone, as TickTo takes off mAttInterval. With 1
  // and 3 seconds, shots are due at 1, 4 and 7.
  if (TickTo(mRedLineTime)) Start(AimAndFire());
}

Routine AmyLaserBatteryFire::AimAndFire() {
  const auto& record = Require<AmyBatterysData>();
  // Without a player this turn passes with no warning and no shot, and the clock has already moved
  // on to the next.
  if (!record.mPlayerTank) co_return;
  // The aim is fixed before the wait, so the bolt follows the line that was shown even if the
  // player has moved since.
  const Aim aim = AimAt(object().position().xy(), record.mPlayerTank->position().xy());
  WarnOfBolt(object().parent(), aim);
  crystal->Play("Fire");
  co_await Seconds(kWarningSeconds);
  FireLaserBolt(object().parent(), "AmyBatteryBullet/Laser", aim.from, aim.direction,
                record.mDamage);
  Flash();
}

}  // namespace redoubt
