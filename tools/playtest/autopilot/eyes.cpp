/*
 * Turns the live battle into a fresh Sight at each glance. The tank and the fixed things are read
 * first, then whatever moves, then the loose objects in the director's containers. Motion comes
 * from the shapes remembered from the glance before, keyed by object, so speeds depend on the time
 * between glances being taken from the old Sight before it is wiped. What is seen for the first
 * time has no known motion.
 */
#include "playtest/autopilot/eyes.h"

#include "engine/contact/trigger.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/battle/portal.h"
#include "game/bosses/boss_data.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/roaming_tank.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/player/pickups/coin.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/autopilot/rays.h"
#include "playtest/staging.h"

namespace redoubt::pilot {
namespace {

constexpr float kShellSpeed = 1400;
constexpr float kFastShellSpeed = 2100;
// Whatever seems faster has jumped, or is a new thing made of an old one from its pool.
constexpr float kFastestThing = 2500;
// At or above this speed a mover is taken to have jumped, and it is treated as standing still for
// this glance.
constexpr float kFastestTank = 500;
constexpr float kShieldWearsOff = 1;  // With fewer seconds left, it is not to be trusted.

// A type that is not listed counts as Brick, which the planner may ram or shoot through, so a new
// solid type needs a case of its own.
Obstacle::Kind KindOfBlock(ObstacleType type) {
  switch (type) {
    case ObstacleType::Stone:
    case ObstacleType::Iron:
      return Obstacle::Kind::Hard;
    case ObstacleType::BaseWall:
      return Obstacle::Kind::BaseWall;
    case ObstacleType::PropBox:
      return Obstacle::Kind::PropBox;
    default:
      return Obstacle::Kind::Brick;
  }
}

Box BoxOf(const Trigger& trigger) { return {trigger.object().worldPosition().xy(), trigger.size}; }

}  // namespace

// Overwrites the whole Tank and touches no memory of earlier glances, so it can be called without
// a full glance.
void Eyes::Feel(Tank& tank) {
  const PlayerMoveAndFire& mover = PlayerMover();
  const MainTankAData& record = PlayerRecord();
  // Facing() may be empty, and then Up stands in for it.
  tank = {.box = mover.box(),
          .hurtSize = mover.Require<Trigger>().size,
          .range = mover.range(),
          .speed = mover.mSpeed,
          .shellSpeed = record.bSpeedUpBullet ? kFastShellSpeed : kShellSpeed,
          .facing = mover.Facing().value_or(DirCode::Up),
          .fireShells = record.bFireBullte,
          .shielded = record.bProtectorZhao && record.iProtectorLeftTime > kShieldWearsOff};
}

void Eyes::Glance(Sight& sight) {
  // This must come before the Sight is reset below, as the age it had reached is the time between
  // the two glances.
  interval_ = sight.age;
  // The shapes of the last glance become the ones to compare with, and the older set is dropped.
  // An object that goes unseen for one glance is therefore new when it returns.
  last_shapes_.swap(shapes_);
  shapes_.clear();

  const CreateMap& director = Director();
  sight = Sight();
  sight.exitOpen = director.mEnterBG->active();
  Feel(sight.tank);
  // Obstacles have to be in the Sight before the movers, because SeeMover measures a tank's room
  // to drive against this same, half-filled Sight.
  SeeObstacles(sight);
  SeeMines(sight);
  for (const Mover* mover : MyCollider2DClass::Instance().mMoveThings) {
    if (mover->tag() != Tag::Player) SeeMover(*mover, sight);
  }
  for (const Object* container : {director.mObstacleBG, director.mBatteryBG, director.mPlayerBG,
                                  director.mAmyTankBG, director.mItemsBG}) {
    SeeLooseThings(*container, sight);
  }
}

void Eyes::SeeObstacles(Sight& sight) {
  using Kind = Obstacle::Kind;
  for (const auto& [box, tag, object] : MyCollider2DClass::Instance().mDontMoveThings) {
    // The list can hold entries whose object is gone or switched off; these no longer block
    // anything.
    if (!object || !object->activeInScene()) continue;
    if (tag == Tag::Obstacle) {
      sight.obstacles.push_back({KindOfBlock(object->Require<ObstaclesData>().mType), box});
    } else if (tag == Tag::Base) {
      sight.obstacles.push_back({Kind::Base, box});
      // The base is kept apart as well, so that shots and mines can be checked against it without
      // a search.
      sight.base = box;
    } else if (tag == Tag::Drum) {
      sight.obstacles.push_back({Kind::Drum, box});
      sight.targets.push_back({.kind = Target::Kind::Drum, .identity = object, .box = box});
    } else if (tag == Tag::Battery) {
      sight.obstacles.push_back({Kind::Turret, box});
      sight.targets.push_back({.kind = Target::Kind::Turret,
                               .identity = object,
                               .box = box,
                               .hitPoints = object->Require<AmyBatterysData>().mHp});
    } else if (!object->Require<Stabball>().mCanMove) {
      // The position is read from the object, with only the size taken from the list's box. A ball
      // that can move is left out here.
      sight.obstacles.push_back({Kind::RestingBall, {object->position().xy(), box.size}});
    }
  }
}

void Eyes::SeeMover(const Mover& mover, Sight& sight) {
  const Box box = mover.box();
  // Friendly tanks get in the way like any others, so they are noted as traffic before being ruled
  // out as targets.
  sight.traffic.push_back(box);
  if (mover.tag() == Tag::Friendly) return;

  Target target{.kind = Target::Kind::Tank, .identity = &mover.object(), .box = box};
  // Without an earlier shape the velocity is zero, so the block below is skipped and the target is
  // taken to stay where it is.
  const Vec2 velocity = Follow(mover.object(), PatchOf(box)).value_or(Patch()).origin;
  const float speed = Length(velocity);
  if (speed > 0 && speed < kFastestTank) {
    const DirCode heading = NearestDirection(velocity);
    // A boss is measured to the edge of its range alone, while a tank is also held up by
    // obstacles. With 300 units of room at 150 a second, travelSeconds is 2.
    const float room = mover.tag() == Tag::Boss ? RoomToEdge(box.centre, heading, mover.range())
                                                : RoomToDrive(sight, box, heading, mover.range());
    target.velocity = Along(heading) * speed;
    target.travelSeconds = room / speed;
  }
  // The player was left out by Glance and friends returned above, so a mover without this record
  // is taken for a boss, and must have AmyBossData.
  if (const auto* record = mover.Get<AmyTanksData>()) {
    target.gun = Along(mover.Require<RoamingTank>().mDir);
    target.hitPoints = record->mHp;
    target.shielded = record->isWudi != AmyWudi::None;
  } else {
    target.kind = Target::Kind::Boss;
    target.gun = Along(DirCode::Down);
    target.hitPoints = mover.Require<AmyBossData>().mHp;
  }
  sight.targets.push_back(target);
}

void Eyes::SeeLooseThings(const Object& container, Sight& sight) {
  for (const Object* object : container.children()) {
    if (!object->activeInScene()) continue;
    const Tag tag = object->tag();
    // Blocks were already read by SeeObstacles, and grass is left out altogether.
    if (tag == Tag::Obstacle || tag == Tag::Grass) continue;
    if (tag == Tag::Ability) {
      sight.pickups.push_back(
          {BoxOf(object->Require<Trigger>()), object->Get<CoinMove>() != nullptr});
    } else if (const Object* door = tag == Tag::None ? object->Find("DoorCollider") : nullptr) {
      sight.portals.push_back(
          {BoxOf(door->Require<Trigger>()), door->Require<DoorTranslate>().targetPos.xy()});
    } else {
      // Whatever is neither a pickup nor a door is passed on as a possible hazard.
      SeeHazardsOf(*object, sight);
    }
  }
}

std::optional<Patch> Eyes::Follow(const Object& object, const Patch& shape) {
  // The shape is stored before any early return, or a new object would still be unknown at the
  // next glance.
  shapes_[&object] = shape;
  const auto last = last_shapes_.find(&object);
  // The check on the interval also keeps the divisions below from dividing by zero.
  if (last == last_shapes_.end() || interval_ <= 0) return std::nullopt;
  const Patch& before = last->second;
  // Differences become rates per second: 140 units in 0.1 seconds is 1400, while 300 units in the
  // same time is 3000, which is over the limit and counts as a jump.
  const Patch change{(shape.origin - before.origin) / interval_,
                     (shape.across - before.across) / interval_,
                     (shape.up - before.up) / interval_};
  // A beam grows and swings faster than anything flies.
  const bool jumped = shape.up == before.up && Length(change.origin) > kFastestThing;
  return jumped ? std::nullopt : std::optional(change);
}

}  // namespace redoubt::pilot
