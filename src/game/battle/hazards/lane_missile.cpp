/*
 * Flies a missile straight down until it meets the player's tank or an ally, or drops below its
 * lowest point. A hit goes through Explode and a miss straight to MyDestroy. Both end in the pool,
 * and being disabled clears the lane's warning if it is still up.
 */
#include "game/battle/hazards/lane_missile.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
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
  // At a speed of 1200, a frame of 1/60 second takes it 20 units down.
  const Vec2 point = object().position().xy() - Vec2{0, speed * Time::Delta()};
  object().SetPosition(point);
  if (warning != nullptr && InView()) EndWarning();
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

// Whether all of it has come down into the view: a nose at the edge is easily missed.
bool Boss6DaoDan::InView() const {
  const Rect picture = object().toWorld().Apply(Require<SpriteView>().Bounds()).Bounds();
  // Comparing the top edges is enough, since the missile comes from above and its top is the last
  // part to enter.
  return picture.max.y <= Rect::Around(Camera::ViewCentre(), Camera::ViewSize()).max.y;
}

void Boss6DaoDan::EndWarning() {
  if (warning != nullptr && warning->active()) ReturnToPool(*warning);
  // Forgotten at once, so that this missile can't later take away a warning that the pool has
  // handed to another.
  warning = nullptr;
}

}  // namespace redoubt
