/*
 * Flies a ball to a point and bursts it into a ring of bullets, on arrival or earlier when one of
 * its two child sensors is touched. SetData must come first, since it works out the flight time
 * that OnFrame counts down. The bullets then fly straight until their time is up.
 */
#include "game/bosses/shots/burst_ball.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/effects/blasts.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

constexpr int kBullets = 8;

void SetOff(const Component& sensor) {
  // Two things may touch the ball in one step; it bursts once.
  Object& ball = *sensor.object().parent();
  if (ball.active()) ball.Require<AmyBoss2LaserBall>().Burst();
}

}  // namespace

COMPONENT(AmyBoss2LaserBall) {
  INHERITS(Shot);
  FIELDS(targetPos);
}
COMPONENT(AmyBoss2LaserBallPlayerBulletCollider) {}
COMPONENT(AmyBoss2LaserBallPlayerCollider) {}
COMPONENT(AmyBoss2LaserBulletMove) {
  INHERITS(Shot);
  FIELDS(mDir);
}

void AmyBoss2LaserBall::SetData(Vec3 target, float fromx, float fromy) {
  targetPos = target;
  SetPoint({fromx, fromy});
  // 600 units at a speed of 1200 give 0.5 seconds.
  flyTime = Distance(point(), target.xy()) / mSpeed;
}

void AmyBoss2LaserBall::OnFrame() {
  // Less than one step is left, so the ball bursts now rather than fly past its target.
  if (flyTime < Time::Delta()) {
    Burst();
    SpawnBlast(Blast::Landing, object());
    return;
  }
  flyTime -= Time::Delta();
  Fly(Normalized(targetPos.xy() - point()));
}

void AmyBoss2LaserBall::Burst() {
  flyTime = 0;
  const Vec2 at = object().position().xy();
  for (int dir = 0; dir < kBullets; ++dir) {
    auto& bullet =
        SpawnBossShot(object().parent(), "Boss2LaserBullet", at).Require<AmyBoss2LaserBulletMove>();
    bullet.mDir = dir;
    bullet.SetPoint(at);
  }
  MyDestory();
}

void AmyBoss2LaserBallPlayerBulletCollider::OnEnter(Trigger& other) {
  if (other.tag() == Tag::PlayerBullet) SetOff(*this);
}

void AmyBoss2LaserBallPlayerCollider::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player) SetOff(*this);
}

void AmyBoss2LaserBulletMove::OnFrame() {
  // An mDir of 2 gives a quarter turn, straight up.
  Fly(Heading(2 * kPi * static_cast<float>(mDir) / kBullets));
  if (mFlyTime >= mFlyPro) MyDestory();
}

}  // namespace redoubt
