/*
 * Turns fire requests into shells and runs the timed extra weapons. OnFire() only raises
 * bClickFire; MoveAndFire() then steps the sequence in game time until it lowers the flag again,
 * and CreateBullet() runs partway through. Barrages and crescents have timers of their own and
 * need no request. The direction comes from Facing(), while damage and upgrades are read from the
 * tank's record at the moment of firing.
 */
#include "game/player/tank/player_tank.h"

#include <algorithm>

#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/player/bullets/angled_bullets.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr double kReloadSeconds = 0.7;  // Real time.
constexpr float kFasterBullets = 1.5F;
constexpr float kCrescentInterval = 5;
constexpr std::string_view kBulletFolder = "PlayerTanksBullet/";

// Where something that comes out of the gun starts, from the tank's centre, and how it is turned.
struct Muzzle {
  Vec2 offset;
  Vec3 rotation;
};

// By DirCode.
using Muzzles = std::array<Muzzle, 4>;

constexpr Muzzles kShellMuzzles{{
    {{0, -34.4F}, {0, 0, -90}},
    {{0, 51.7F}, {0, 0, 90}},
    {{-44.7F, 19}, {0, 180, 0}},
    {{44.7F, 19}, {0, 0, 0}},
}};
constexpr Muzzles kFireShellMuzzles{{
    {{0, -34.4F}, {0, 0, 0}},
    {{0, 48}, {0, 0, 180}},
    {{-38.4F, 19}, {0, 180, 90}},
    {{38.4F, 19}, {0, 0, 90}},
}};
constexpr Muzzles kFlashMuzzles{{
    {{0, -64}, {0, 0, -90}},
    {{0, 94}, {0, 0, 90}},
    {{-88, 22}, {0, 0, 180}},
    {{88, 22}, {0, 0, 0}},
}};

// A straight shot from the tank's gun, or none if its template is missing.
StraightShot* Shoot(const Object& tank, std::string_view name, const Muzzles& muzzles,
                    DirCode facing, float speed_factor) {
  const Muzzle& muzzle = muzzles[static_cast<size_t>(facing)];
  // The offset is already chosen by direction, so the tank's rotation isn't applied to it.
  const Vec2 start = tank.position().xy() + muzzle.offset;
  // Placed under the tank's parent rather than the tank, so that the shot doesn't ride along with
  // it.
  auto* shot = SpawnPooled<StraightShot>(Concat(kBulletFolder, name), start, tank.parent());
  if (shot == nullptr) return nullptr;
  shot->Launch(start, facing, speed_factor);
  shot->object().SetRotation(muzzle.rotation);
  return shot;
}

}  // namespace

// A wreck takes no requests, not even while it waits for a revive charge.
void PlayerMoveAndFire::OnFire() {
  if (!PlayerData::Instance().canOper || bClickFire || record_->mIsDead) return;
  if (Time::Real() - lastfireTime < kReloadSeconds) return;
  // Only an accepted request restarts the wait, so rapid tapping doesn't put off the next shot.
  lastfireTime = Time::Real();
  bClickFire = true;
}

void PlayerMoveAndFire::CancelFire() {
  bClickFire = false;
  // Time left over from a broken sequence would bring the next shot too early, or end that
  // sequence without one.
  mAttTime = 0;
}

void PlayerMoveAndFire::AdvanceFireSequence() {
  // Runs after Drive(), so Fire replaces the driving state although the tank has already moved in
  // this step.
  mState = State::Fire;
  mAttTime += Time::Delta();
  // The intervals are given for play speed 1; at speed 2, an interval of 1 s ends after 0.5 s.
  const float end = mAttAnimationInterval / mPlaySpeed;
  if (mAttTime >= end) {
    mAttTime = 0;
    mState = State::Stop;
    bClickFire = false;
  } else if (mAttTime >= mAttInterval / mPlaySpeed) {
    CreateBullet();
    // Makes the next step take the branch above and close the sequence, so one request gives one
    // shell.
    mAttTime = end;
  }
}

void PlayerMoveAndFire::CreateBullet() {
  PlaySound("主角开火");
  const std::optional<DirCode> facing = Facing();
  if (!facing) return;
  FlashMuzzle(*facing);

  const bool fiery = record_->bFireBullte;
  // Unset is -1 and would index far outside mBulletName; it fires the shell of level 0.
  const TankShape level = std::clamp(record_->tankShape, TankShape::Level0, TankShape::Level2);
  // The fire shell takes precedence over the level's shell, and has its own muzzle table because
  // its picture needs other turns.
  const StraightShot* shot =
      Shoot(object(), fiery ? mFireBulletName : mBulletName[static_cast<size_t>(level)],
            fiery ? kFireShellMuzzles : kShellMuzzles, *facing,
            record_->bSpeedUpBullet ? kFasterBullets : 1);
  if (shot == nullptr) return;
  auto& data = shot->Require<PlayerBulletData>();
  data.mType = fiery ? PlayerBulletType::Fire : PlayerBulletType::Normal;
  data.mDamage = record_->mDamage;
}

void PlayerMoveAndFire::FlashMuzzle(DirCode facing) {
  const Muzzle& muzzle = kFlashMuzzles[static_cast<size_t>(facing)];
  muzzleFlash->SetPosition(muzzle.offset);
  muzzleFlash->SetRotation(muzzle.rotation);
  // Its animation starts whenever it is switched on.
  muzzleFlash->SetActive(false);
  muzzleFlash->SetActive(true);
}

void PlayerMoveAndFire::CreateBarrage() {
  // The timer advances only while the ability is on; switched off, it keeps its value and later
  // goes on from there. The crescent's timer works alike.
  if (record_->bDanMu && (mBarrageTime += Time::Delta()) >= record_->iDanmuMaxCd) {
    FireBarrage();
    mBarrageTime = 0;
  }
  if (record_->bYueyaBullet && (mYueyaTime += Time::Delta()) >= kCrescentInterval) {
    CreatYueyaBullet();
    mYueyaTime = 0;
  }
}

// Six pellets: along the diagonals, and out of the tank's two flanks.
void PlayerMoveAndFire::FireBarrage() {
  // Facing up or down, the flanks are at 0 and pi; facing sideways, at pi/2 and -pi/2. The
  // diagonals are the same for both. An unknown direction counts as sideways.
  const bool upright = IsVertical(Facing().value_or(DirCode::Right));
  const float flank = upright ? 0 : kPi / 2;
  const float other_flank = upright ? kPi : -kPi / 2;
  const Vec2 start = object().position().xy();
  for (const float angle : {flank, kPi / 4, -kPi / 4, other_flank, 3 * kPi / 4, -3 * kPi / 4}) {
    auto* pellet = SpawnPooled<BarrageMove>("PlayerTanksBullet/BarrageBullet", "BarrageABullet",
                                            start, object().parent());
    if (pellet == nullptr) return;
    pellet->Launch(start, angle);
    pellet->Require<PlayerBulletData>().mDamage = record_->mDamage;
  }
}

void PlayerMoveAndFire::CreatYueyaBullet() {
  // Uses the shell's muzzles, but neither the faster bullets nor the record's damage is passed on.
  if (const auto facing = Facing()) Shoot(object(), "YueYaBullet", kShellMuzzles, *facing, 1);
}

}  // namespace redoubt
