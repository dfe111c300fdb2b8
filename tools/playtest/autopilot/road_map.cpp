/*
 * Finds the cheapest ways from the tank to the nodes with Dijkstra's search. Survey wipes the
 * ground, marks obstacles and dangers on it, and only then searches, since the search reads those
 * marks. Each way remembers the node before it, and RouteTo follows these links back from the
 * goal.
 */
#include "playtest/autopilot/road_map.h"

#include <functional>
#include <queue>

#include "playtest/autopilot/rays.h"

namespace redoubt::pilot {
namespace {

using lattice::kNoNode;
using lattice::PointOf;

constexpr float kTurnCost = 0.05F;
constexpr float kPortalCost = 0.6F;
constexpr float kExposureInPassing = 0.12F;
constexpr float kDearestPassing = 0.2F;  // Or it would rather stay in danger than drive out of it.

}  // namespace

void RoadMap::Survey(const Sight& sight) {
  ground_.fill({});
  MarkObstacles(sight);
  MarkDangers(sight);
  Search(sight);
}

void RoadMap::Search(const Sight& sight) {
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  ways_.fill({kEndless, kNoNode, kNoNode, DirCode::Up});

  const Tank& tank = sight.tank;
  const auto enter = [&](int node, Way way, bool from_portal) {
    const Ground& ground = ground_[node];
    // An exposure of 1 adds 0.12 seconds, and one of 5 adds the cap of 0.2, not 0.6.
    way.cost += ground.delay + std::min(ground.exposure * kExposureInPassing, kDearestPassing);
    // A portal takes only a tank that comes in from outside.
    if (ground.portalExit != kNoNode && !from_portal) {
      // The way is filed under the exit, while its `entered` still names the portal; RouteTo tells
      // a jump by that difference.
      way.cost += kPortalCost;
      node = ground.portalExit;
    }
    if (way.cost >= ways_[node].cost) return;
    ways_[node] = way;
    open.emplace(way.cost, node);
  };

  const Box hurt_box{tank.position(), tank.hurtSize};
  const bool on_portal = std::ranges::any_of(
      sight.portals, [&](const Portal& portal) { return portal.box.Overlaps(hurt_box); });
  // Reaches one spacing less kPrecision to each side of the start, so a node a full step away is
  // not a first node.
  const Vec2 within_a_step = (lattice::kSpacing - Vec2{kPrecision, kPrecision}) * 2;
  const Vec2 start{tank.position().x, std::min(tank.position().y, tank.range.y)};
  lattice::ForEachNodeIn({start, within_a_step}, [&](int node) {
    const Vec2 offset = PointOf(node) - start;
    const Ground& ground = ground_[node];
    if (std::abs(offset.x) > kPrecision && ground.closedSideways) return;
    if (std::abs(offset.y) > kPrecision && ground.closedUpright) return;
    const float cost = (std::abs(offset.x) + std::abs(offset.y)) / tank.speed;
    enter(node, {cost, kNoNode, node, tank.facing}, on_portal);
  });

  while (!open.empty()) {
    const auto [cost, node] = open.top();
    open.pop();
    // A node is queued again whenever a cheaper way to it turns up, so dearer entries left behind
    // are skipped.
    if (cost > ways_[node].cost) continue;
    for (const DirCode dir : kDirections) {
      const int next = lattice::Neighbour(node, dir);
      if (next == kNoNode || ground_[next].IsClosed(dir)) continue;
      const float step = LengthAlong(lattice::kSpacing, dir) / tank.speed;
      const float turn = dir == ways_[node].dir ? 0 : kTurnCost;
      enter(next, {cost + step + turn, node, next, dir}, ground_[node].portalExit != kNoNode);
    }
  }
}

Route RoadMap::RouteTo(int node) const {
  Route route;
  for (; node != kNoNode; node = ways_[node].from) {
    // The walk runs from the goal to the tank, so each jump drops the points beyond it, and the
    // portal nearest the tank ends the route.
    if (ways_[node].entered != node) route.clear();
    route.push_front(PointOf(ways_[node].entered));
  }
  return route;
}

}  // namespace redoubt::pilot
