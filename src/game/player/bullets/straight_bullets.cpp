/*
 * Flies the two straight bullets and decides what each contact does to them. NormalBullet may end
 * on a contact, at the rim of the field or when its time is up, while YueYaBullet ends by distance
 * or time alone. Neither lowers hit points here: they choose the blast, and the victim reads the
 * damage from the bullet's record.
 */
#include "game/player/bullets/straight_bullets.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/effects/blasts.h"
#include "game/enemies/turrets/turret_kinds.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {
namespace {

constexpr float kShellLifetime = 2.5F;
constexpr float kGrassBurnDelay = 0.1F;
constexpr float kCrescentLifetime = 10;
constexpr Vec2 kCrescentLimits{1500, 1500};

// Whether a hit on an enemy's hit box leaves a blast; one on a barrage turret does not.
bool ShowsHits(const Trigger& hit_box) {
  // The turret is known by a component on the hit box's parent; a hit box without a parent counts
  // as one that shows hits.
  const Object* enemy = hit_box.object().parent();
  return enemy == nullptr || enemy->Get<AmyBarrageBatteryFire>() == nullptr;
}

}  // namespace

COMPONENT(NormalBullet) { INHERITS(StraightShot); }
COMPONENT(YueYaBullet) { INHERITS(StraightShot); }

void NormalBullet::OnFrame() {
  Fly();
  // Whichever comes first ends the flight, the rim or 2.5 seconds in the air.
  if (!IsBeyond(kFieldRim) && mFlyTime < kShellLifetime) return;
  SpawnBlast(Blast::Ground, object());
  MyDestory();
}

void NormalBullet::OnEnter(Trigger& other) {
  switch (other.tag()) {
    case Tag::AmyBeAtt:
    case Tag::BatteryBeAtt:
      if (ShowsHits(other)) SpawnBlast(Blast::Tank, object());
      return MyDestory();
    case Tag::Obstacle:
      SpawnBlast(Blast::Obstacle, object());
      return MyDestory();
    case Tag::DrumBeAtt:
      return MyDestory();
    case Tag::Stabball:
      SpawnBlast(Blast::Obstacle, object());
      return MyDestoryEx();
    // The trap is told apart by its instance name alone, so renaming its template would make
    // shells end on it.
    case Tag::AmyBullet:
      // Shells cancel each other, but pass the first boss's magnetic trap.
      if (other.object().name() != "Boss1LaserTrap(Clone)") MyDestory();
      return;
    case Tag::LooseGrass: {
      const PlayerBulletType type = Require<PlayerBulletData>().mType;
      // Only fire shells and their fragments burn the tuft, which goes 0.1 seconds later; the
      // shell itself flies on.
      if (type == PlayerBulletType::Fire || type == PlayerBulletType::Fragment) {
        other.object().DestroyAfter(kGrassBurnDelay);
      }
      return;
    }
    default:
      return;
  }
}

void YueYaBullet::OnFrame() {
  Fly();
  if (IsBeyond(kCrescentLimits) || mFlyTime >= kCrescentLifetime) MyDestory();
}

void YueYaBullet::OnEnter(Trigger& other) {
  const bool is_enemy = other.tag() == Tag::AmyBeAtt || other.tag() == Tag::BatteryBeAtt;
  // There is no MyDestory here, which is what lets the crescent go on to the next enemy, with a
  // blast at each one that shows hits.
  if (is_enemy && ShowsHits(other)) SpawnBlast(Blast::Tank, object());
}

}  // namespace redoubt
