#include "game/enemies/shots/magnetic_bomb.h"

#include <algorithm>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/collision_world.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

bool TouchesBase(const Trigger& trigger) {
  return std::ranges::any_of(MyCollider2DClass::Instance().mDontMoveThings,
                             [&](const FixedObstacle& thing) {
                               return thing.tag == Tag::Base && thing.object &&
                                      thing.object->Require<Trigger>().DistanceTo(trigger) <= 0;
                             });
}

}  // namespace

COMPONENT(AmyLaserBallMove) {
  INHERITS(ThrownShot);
  FIELDS(mMark);
}
COMPONENT(AmyBossLaserBoom) { INHERITS(TimedHazard); }
COMPONENT(AmyBossLaserTrap) { INHERITS(TimedHazard); }

void AmyLaserBallMove::OnEnable() { mMark->SetActive(false); }

void AmyLaserBallMove::OnFrame() {
  if (Advance()) CreateBoom();
  Place();
  mMark->SetPosition(Destination() - point());
  mMark->SetActive(true);
}

void AmyLaserBallMove::CreateBoom() {
  PlaySound(kMagneticBlastClip);
  Object& blast = SpawnBossShot(object().parent(), "Boss1LaserBoom", object().position());
  SetShotDamage(blast, Require<AmyBulletData>().mDamage);
  MyDestory();
}

void AmyBossLaserBoom::CreateTrap() {
  Object& trap = SpawnBossShot(object().parent(), "Boss1LaserTrap", object().position());
  // The base would take it for a hit, and no wall keeps a lobbed bomb out.
  if (TouchesBase(trap.Require<Trigger>())) trap.Require<AmyBossLaserTrap>().MyDestory();
  MyDestory();
}

void AmyBossLaserTrap::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player) Start(Spring());
}

// It stays for the rest of the frame, so that the tank's hurt box meets it too.
Routine AmyBossLaserTrap::Spring() {
  co_await EndOfFrame();
  MyDestory();
}

}  // namespace redoubt
