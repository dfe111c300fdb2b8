#include "game/battle/hazards/lane_missile.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/allies/ally_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {

namespace {

constexpr float kLowestPoint = -2100;
constexpr int kDamage = 10;

}  // namespace

COMPONENT(Boss6DaoDan) { FIELDS(speed); }

void Boss6DaoDan::OnFrame() {
  const Vec2 point = object().position().xy() - Vec2{0, speed * Time::Delta()};
  object().SetPosition(point);
  if (point.y < kLowestPoint) MyDestroy();
}

void Boss6DaoDan::OnEnter(Trigger& other) {
  if (other.tag() == Tag::Player) {
    Explode();
    // No shield holds against it.
    other.Require<MainTankAData>().OnBeAttacked(kDamage);
  } else if (other.tag() == Tag::Friendly) {
    Explode();
    other.Require<FriendlyData>().mHp = 0;
  }
}

void Boss6DaoDan::Explode() {
  SpawnBlast(Blast::Drum, object());
  MyDestroy();
  CreateMap::instance->ShakeCamera();
}

void Boss6DaoDan::MyDestroy() { ReturnToPool(object()); }

}  // namespace redoubt
