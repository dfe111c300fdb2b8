#pragma once

#include "playtest/autopilot/aiming.h"
#include "playtest/autopilot/rays.h"
#include "playtest/autopilot/road_map.h"

namespace redoubt::pilot {

// Where the tank goes next, and why.
struct Plan {
  enum class Purpose { Wait, Attack, Collect, Leave };

  Purpose purpose = Purpose::Wait;
  int node = lattice::kNoNode;
  float cost = kEndless;
  const Object* target = nullptr;  // Of an attack, and the way to fire from the node.
  DirCode aim = DirCode::Up;
};

// Weighs every firing position, pick-up and the exit, and takes the cheapest. Enemies are cheaper
// the nearer they are to the base.
Plan MakePlan(const Sight& sight, const RoadMap& roads, const Plan& last, Risk accepted);

}  // namespace redoubt::pilot
