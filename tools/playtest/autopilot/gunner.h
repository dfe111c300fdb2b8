#pragma once

#include <optional>

#include "playtest/autopilot/planner.h"

namespace redoubt::pilot {

// The way in which a shot is worth firing now, if any: at whatever crosses the tank's lines, or
// through bricks at the target of the plan.
std::optional<DirCode> ChooseShot(const Sight& sight, const Plan& plan, Risk accepted);

// The way to face while a gun that fires by itself has nothing to hit.
DirCode HarmlessFacing(const Sight& sight);

// Whether a mine laid here would catch a turret or a boss, and spare the base.
bool IsGoodPlaceForMine(const Sight& sight);

}  // namespace redoubt::pilot
