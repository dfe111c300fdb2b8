/*
 * Flies a shot until it touches the hurt box of the player or an ally, or until its flight time
 * reaches kLife; either way it ends in MyDestory.
 */
#include "game/enemies/shots/barrage_shot.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "game/battle/effects/blasts.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

constexpr float kLife = 5;

}  // namespace

COMPONENT(AmyBarrageMove) { INHERITS(AngledShot); }

void AmyBarrageMove::OnFrame() {
  Fly();
  if (mFlyTime >= kLife) MyDestory();
}

void AmyBarrageMove::OnEnter(Trigger& other) {
  if (other.tag() != Tag::PlayerBeAtt && other.tag() != Tag::FriendlyBeAtt) return;
  SpawnBlast(Blast::Tank, object());
  MyDestory();
}

void FireBarrageShot(Object* parent, std::string_view name, std::string_view pool, Vec2 from,
                     float radians) {
  auto* shot = SpawnPooled<AmyBarrageMove>(Concat("AmyBatteryBullet/", name), pool, from, parent);
  // A null from the pool means that no shot is fired, and the caller isn't told.
  if (shot != nullptr) shot->Launch(from, radians);
}

}  // namespace redoubt
