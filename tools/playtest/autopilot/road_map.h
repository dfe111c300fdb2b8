#pragma once

#include <deque>

#include "playtest/autopilot/lattice.h"
#include "playtest/autopilot/sight.h"

namespace redoubt::pilot {

// The points to drive to, one after the other.
using Route = std::deque<Vec2>;

// The tank moves in steps, and stops this near to a point.
inline constexpr float kPrecision = 6.5F;

// The cheapest way from the tank to every node, through bricks and portals too. Costs are seconds.
class RoadMap {
 public:
  void Survey(const Sight& sight);

  // Endless for a node that it cannot get to.
  float CostToReach(int node) const { return ways_[node].cost; }
  // What it is worth not to stand there.
  float Exposure(int node) const { return ground_[node].exposure; }
  // Makes a node a bad place to stand, until the next survey.
  void Shun(int node);
  // A route ends at its first portal.
  Route RouteTo(int node) const;

 private:
  struct Ground {
    bool closedUpright = false;  // To a tank that comes from above or below.
    bool closedSideways = false;
    float delay = 0;
    float exposure = 0;
    int portalExit = lattice::kNoNode;

    bool IsClosed(DirCode dir) const { return IsVertical(dir) ? closedUpright : closedSideways; }
  };
  struct Way {
    float cost;
    int from;
    int entered;  // The node itself, or the portal that leads to it.
    DirCode dir;
  };

  // road_map.cpp
  void Search(const Sight& sight);

  // ground.cpp
  void MarkObstacles(const Sight& sight);
  void MarkDangers(const Sight& sight);
  void Expose(const Box& area, float exposure);

  lattice::PerNode<Ground> ground_;
  lattice::PerNode<Way> ways_;
};

}  // namespace redoubt::pilot
