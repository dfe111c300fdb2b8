// What the road map knows of each node before it looks for ways.

#include "playtest/autopilot/rays.h"
#include "playtest/autopilot/road_map.h"

namespace redoubt::pilot {
namespace {

using lattice::ForEachNodeIn;
using lattice::PointOf;

constexpr Vec2 kClearance = Vec2{kPrecision, kPrecision} * 2;
// The ram's width when the tank drives up or down, and sideways. It is narrower than the tank.
constexpr Vec2 kRam{110, 90};
constexpr float kBrickDelay = 0.12F;
constexpr float kTrafficDelay = 0.5F;

constexpr float kGunReach = 620;
constexpr float kGunExposure = 0.9F;
constexpr Vec2 kPointBlank{330, 330};
constexpr float kPointBlankExposure = 0.8F;
constexpr Vec2 kDrumBlast{376, 286};
constexpr float kDrumExposure = 0.7F;
constexpr float kHazardExposure = 10;
constexpr float kSlowHazard = 450;  // Faster ones have passed before the tank is there.

}  // namespace

// Adds to each node what hinders a tank standing there. Areas are grown by the tank's size, so
// that a node's point can stand for the whole tank.
void RoadMap::MarkObstacles(const Sight& sight) {
  const Vec2 body = sight.tank.box.size + kClearance;
  for (const Obstacle& obstacle : sight.obstacles) {
    if (!obstacle.StopsTanks()) continue;
    const bool brick = obstacle.kind == Obstacle::Kind::Brick;
    // Half the width over which the ram still meets the brick, less the clearance. Leaving the
    // clearance aside, a brick 100 wide gives (100 + 110) / 2 = 105 for driving up or down;
    // further off centre the hull would catch on it where the ram does not reach.
    const Vec2 rammed = (obstacle.box.size + kRam - kClearance) / 2;
    ForEachNodeIn(Grown(obstacle.box, body), [&](int node) {
      const Vec2 offset = PointOf(node) - obstacle.box.centre;
      Ground& ground = ground_[node];
      // One obstacle is enough to close a node, and no later one opens it again. Delays add up
      // instead: three bricks cost 0.36.
      ground.closedUpright |= !brick || std::abs(offset.x) > rammed.x;
      ground.closedSideways |= !brick || std::abs(offset.y) > rammed.y;
      ground.delay += kBrickDelay;
    });
  }
  for (const Box& other : sight.traffic) {
    // Other tanks slow a node down but never close it, since they may have moved on by then.
    ForEachNodeIn(Grown(other, body), [&](int node) { ground_[node].delay += kTrafficDelay; });
  }
  for (const Portal& portal : sight.portals) {
    ForEachNodeIn(Grown(portal.box, sight.tank.hurtSize),
                  [&](int node) { ground_[node].portalExit = lattice::NodeNear(portal.exit); });
  }
}

void RoadMap::MarkDangers(const Sight& sight) {
  // Under a shield no exposure is added here, so dangers do not bend the route.
  if (sight.tank.shielded) return;
  const Vec2 body = sight.tank.hurtSize + kClearance * 3;
  for (const Target& target : sight.targets) {
    if (target.kind == Target::Kind::Drum) {
      Expose({target.box.centre, kDrumBlast + body}, kDrumExposure);
      continue;
    }
    // Exposures add up: a node that is both at point-blank range and in the line of fire gets 0.8
    // + 0.9 = 1.7.
    Expose(Grown(target.box, kPointBlank), kPointBlankExposure);
    if (target.gun == Vec2()) continue;
    const DirCode dir = NearestDirection(target.gun);
    const Box shell{target.box.centre, {40, 40}};
    // The line ends where the shell would be stopped, or at 620 units. With 800 units free, the
    // box below is centred 310 units from the gun and is 660 long before the tank's size is added.
    const Vec2 line = target.gun * std::min(RoomToFly(sight, shell, dir), kGunReach);
    Expose({shell.centre + line / 2, Vec2{std::abs(line.x), std::abs(line.y)} + shell.size + body},
           kGunExposure);
  }
  for (const Hazard& hazard : sight.hazards) {
    if (Length(hazard.change.origin) > kSlowHazard) continue;
    const Rect bounds = hazard.shape.Bounds();
    ForEachNodeIn({bounds.centre(), bounds.size() + body}, [&](int node) {
      // The bounds only narrow down the nodes; a slanted shape fills just part of them, so the
      // shape itself is tested too.
      if (hazard.shape.Overlaps(PatchOf({PointOf(node), body}))) {
        ground_[node].exposure += kHazardExposure;
      }
    });
  }
}

// Makes a node as unwelcome as one inside a hazard without closing it. The node must be a real
// one, not kNoNode.
void RoadMap::Shun(int node) { ground_[node].exposure += kHazardExposure; }

void RoadMap::Expose(const Box& area, float exposure) {
  ForEachNodeIn(area, [&](int node) { ground_[node].exposure += exposure; });
}

}  // namespace redoubt::pilot
