/*
 * Throws one ball of skill B from the boss by a random offset.
 */
#include "engine/system/random.h"
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/enemies/shots/thrown_shot.h"

namespace redoubt {
namespace {

// Size and sign are drawn apart, so an offset is at least 200 either way and the ball is aimed
// clear of the boss's centre.
float DrawOffset() {
  const auto magnitude = static_cast<float>(Random::FromNewId().Range(200, 1000));
  return Random::FromNewId().Range(0, 2) == 1 ? magnitude : -magnitude;
}

}  // namespace

void ThrowBallAtRandom(BossFire& boss) {
  const Vec2 offset{DrawOffset(), DrawOffset()};
  Object& ball = SpawnBossShot(boss.layer(), boss.mSkillBBulletName, boss.position());
  ball.Require<ThrownShot>().Throw(boss.position(), offset);
  SetShotDamage(ball, boss.damage());
}

}  // namespace redoubt
