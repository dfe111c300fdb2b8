#pragma once

#include <optional>

#include "playtest/autopilot/sight.h"

// What would come of a shot that the tank fired from a point.

namespace redoubt::pilot {

// From the press of the button until the shell leaves.
inline constexpr float kWindUpSeconds = 0.18F;

// The shell as it leaves.
Box ShellFrom(Vec2 tank, DirCode dir);

// How many bricks must go before a shell gets to `target`; nothing if it never will.
std::optional<int> BricksBefore(const Sight& sight, const Box& shell, DirCode dir,
                                const Box& target);

// What a shot would put at stake if it missed, from the least to the worst.
enum class Risk { None, BaseWall, Tank, Base };
Risk RiskOfShot(const Sight& sight, Vec2 tank, DirCode dir);

// The same, for a shot at something. One from close by will not miss and hit the base's wall.
bool MayShoot(const Sight& sight, Vec2 tank, DirCode dir, const Box& target, Risk accepted);

}  // namespace redoubt::pilot
