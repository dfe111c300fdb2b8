/*
 * Launches pooled enemy bullets and ends their flight at the field's rim, when their time is up,
 * or on contact. FireEnemyBullet sets course and damage, and the frame step and contact handler
 * then decide when the bullet goes.
 */
#include "game/enemies/enemy_bullet.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/effects/blasts.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"

namespace redoubt {

COMPONENT(AmyTankBullet) {
  INHERITS(StraightShot);
  FIELDS(mFlyPro);
}

void AmyTankBullet::OnFrame() {
  // Taken before the step, so that the rim blast appears where the bullet was last seen.
  const Vec3 last_drawn = object().position();
  Fly();
  if (IsBeyond(kFieldRim)) {
    SpawnBlast(Blast::Ground, last_drawn, object().parent());
    MyDestory();
  } else if (mFlyTime >= mFlyPro) {
    MyDestory();
  }
}

void AmyTankBullet::OnEnter(Trigger& other) {
  switch (other.tag()) {
    case Tag::Obstacle:
    case Tag::Stabball:
      SpawnBlast(Blast::Obstacle, object());
      [[fallthrough]];
    case Tag::PlayerBeAtt:
    case Tag::FriendlyBeAtt:
    case Tag::PlayerBullet:
    case Tag::DrumBeAtt:
      MyDestory();
      break;
    default:
      break;
  }
}

AmyTankBullet* FireEnemyBullet(Object* parent, std::string_view path, std::string_view pool,
                               Vec2 from, DirCode dir, float damage) {
  auto* bullet = SpawnPooled<AmyTankBullet>(path, pool, from, parent);
  if (bullet == nullptr) return nullptr;
  bullet->Launch(from, dir);
  bullet->object().SetAngle(AngleOf(Opposite(dir)));
  // Set on every shot, since a pooled bullet may still carry the damage of its last one.
  bullet->Require<AmyBulletData>().mDamage = damage;
  return bullet;
}

}  // namespace redoubt
