#pragma once

#include <optional>

#include "playtest/autopilot/road_map.h"

namespace redoubt::pilot {

// A direction, or standing still.
using Steering = std::optional<DirCode>;

// Nothing while the tank can safely follow the route, or stand if that is empty. Otherwise the
// manoeuvre that meets the fewest hazards.
std::optional<Steering> Dodge(const Sight& sight, const Route& route, Steering last);

}  // namespace redoubt::pilot
