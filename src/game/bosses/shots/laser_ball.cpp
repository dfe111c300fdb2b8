/*
 * Breaks a thrown ball into a ring of bullets when Advance reports the end of its flight; each
 * bullet then flies straight until its time is up.
 */
#include "game/bosses/shots/laser_ball.h"

#include "engine/content/schema.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {
namespace {

constexpr int kBullets = 6;

}  // namespace

COMPONENT(AmyBoss3LaserBallMove) { INHERITS(ThrownShot); }
COMPONENT(AmyBoss3FireBullet) {
  INHERITS(Shot);
  FIELDS(mDir);
}

void AmyBoss3LaserBallMove::OnFrame() {
  if (Advance()) Burst();
  Place();
}

void AmyBoss3LaserBallMove::Burst() {
  const Vec2 at = object().position().xy();
  for (int k = 0; k < kBullets; ++k) {
    auto& bullet =
        SpawnBossShot(object().parent(), "AmyBoss3FireBullet", at).Require<AmyBoss3FireBullet>();
    // The bullets are 60 degrees apart: k = 1 gives about 1.047 radians.
    bullet.mDir = 2 * std::numbers::pi * k / kBullets;
    bullet.SetPoint(at);
  }
  MyDestory();
}

void AmyBoss3FireBullet::OnFrame() {
  Fly(Heading(static_cast<float>(mDir)));
  if (mFlyTime >= mFlyPro) MyDestory();
}

}  // namespace redoubt
