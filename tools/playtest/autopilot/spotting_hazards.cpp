// What the pilot's eyes take for dangerous.

#include <algorithm>
#include <string_view>

#include "engine/contact/trigger.h"
#include "engine/content/resources.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/hazards/lane_missile.h"
#include "game/battle/hazards/mine.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/battle/shots/shot.h"
#include "game/framework/tags.h"
#include "playtest/autopilot/eyes.h"
#include "playtest/autopilot/rays.h"
#include "playtest/staging.h"

namespace redoubt::pilot {
namespace {

constexpr std::array<std::string_view, 3> kWarningSprites{
    "EnemyShots/warning", "Hazards/lane_warning", "Hazards/strike_marker"};
constexpr Vec2 kBurstSize{200, 200};  // Of a thrown ball, which is harmless until it bursts.
constexpr Vec2 kFlameOvershoot{70, 70};
constexpr float kLaneLength = 3400;
constexpr Vec2 kStormSwerve{140, 140};

bool Hurts(Tag tag) {
  return tag == Tag::AmyBullet || tag == Tag::DanMuBullet || tag == Tag::MineBoom ||
         tag == Tag::MineFlame || tag == Tag::Daodan;
}

// How far from `centre` a flail, blades or a blast below the object reach.
float SwingOf(const Object& object, Vec2 centre) {
  // Nested parts are measured from the same `centre`, and a switched-off part hides all below it.
  // A part of 60 by 20 whose middle is 100 away reaches 100 + 30 = 130; 0 means that nothing below
  // hurts.
  float reach = 0;
  for (const Object* part : object.children()) {
    if (!part->active()) continue;
    reach = std::max(reach, SwingOf(*part, centre));
    if (!Hurts(part->tag())) continue;
    const Vec2 size = part->Require<Trigger>().size;
    const float distance = Distance(part->worldPosition().xy(), centre);
    reach = std::max(reach, distance + std::max(size.x, size.y) / 2);
  }
  return reach;
}

// Where the object hurts, if it does.
std::optional<Patch> HarmOf(const Object& object) {
  const Tag tag = object.tag();
  const Vec2 centre = object.position().xy();
  // Harmful parts take precedence over the object's own trigger. The square covers the swing to
  // every side, whatever the angle of the parts now: a reach of 130 gives a side of 260.
  if (const float swing = SwingOf(object, centre); swing > 0) {
    return PatchOf({centre, Vec2{swing, swing} * 2});
  }
  if (tag == Tag::ElectroTornado) {
    return PatchOf({centre, object.Require<Trigger>().size + kStormSwerve});
  }
  const bool rolls = tag == Tag::Stabball && object.Require<Stabball>().mCanMove;
  if (Hurts(tag) || rolls || object.Get<Boss6DaoDan>()) return object.Require<Trigger>().Shape();
  if (tag == Tag::None && object.Get<Shot>()) return PatchOf({centre, kBurstSize});
  return std::nullopt;
}

bool IsWarning(const Sprite* sprite) {
  return std::ranges::any_of(kWarningSprites, [sprite](std::string_view name) {
    // Sprites are compared by address, which relies on LoadSprite giving the same pointer for a
    // name each time.
    return Resources::LoadSprite(name) == sprite;
  });
}

}  // namespace

void Eyes::SeeHazardsOf(const Object& object, Sight& sight) {
  const Tag tag = object.tag();
  if (tag == Tag::None || tag == Tag::Boss) SeeWarningsBelow(object, sight);
  if (tag == Tag::Boss || tag == Tag::Player) return;

  const std::optional<Patch> shape = HarmOf(object);
  if (!shape) return;
  // A tank's own entry follows its body.
  const Object& followed = tag == Tag::Amy ? *object.children().front() : object;
  // Of a new one, it only knows where it is.
  const Patch change = Follow(followed, *shape).value_or(Patch());

  Hazard hazard{*shape, change};
  // With 1200 of room, a shell at a speed of 600 lasts 2 seconds. The obstacles must be in `sight`
  // by now, or the room is endless. A shell with no known speed keeps the default time, which also
  // avoids a division by zero.
  if (const float speed = Length(change.origin); tag == Tag::AmyBullet && speed > 0) {
    const Box shell{object.position().xy(), shape->Bounds().size()};
    hazard.seconds = RoomToFly(sight, shell, NearestDirection(change.origin)) / speed;
  }
  sight.hazards.push_back(hazard);

  // A lane's marker goes as its missile sets off, but a player remembers it.
  if (object.Get<Boss6DaoDan>()) {
    // The lane is as wide as the missile and runs straight down from its origin.
    sight.hazards.push_back(
        {.shape = {shape->origin, shape->across, {0, -kLaneLength}}, .warning = true});
  }
}

void Eyes::SeeWarningsBelow(const Object& object, Sight& sight) {
  if (const auto* view = object.Get<SpriteView>(); view != nullptr && IsWarning(view->sprite)) {
    const Patch shape = object.toWorld().Apply(view->Bounds());
    // Unlike a harmful shape, a mark for which Follow has no change yet is left out. The change
    // only serves as this test and is not stored.
    if (Follow(object, shape)) sight.hazards.push_back({.shape = shape, .warning = true});
  }
  for (const Object* part : object.children()) {
    if (part->active()) SeeWarningsBelow(*part, sight);
  }
}

void Eyes::SeeMines(Sight& sight) {
  for (const Object* object : Director().allMines) {
    const Mine& mine = object->Require<Mine>();
    const Box body{object->position().xy(), {mine.mWidth, mine.mHeight}};
    // A mine that the tank already overlaps must not be an obstacle: its gap would be 0 in all
    // four directions, and RoomToDrive would leave no way off it.
    if (!mine.mIsBomb && !body.Overlaps(sight.tank.box)) {
      sight.obstacles.push_back({Obstacle::Kind::Mine, body});
    }
    if (!mine.bBoom) continue;
    // Both arms of the blast and the body are separate hazards around one centre, each grown by 35
    // on every side.
    for (const Vec2 size : {mine.boxX->size, mine.boxY->size, body.size}) {
      sight.hazards.push_back(
          {.shape = PatchOf({body.centre, size + kFlameOvershoot}), .warning = mine.isActiveBoom});
    }
  }
}

}  // namespace redoubt::pilot
