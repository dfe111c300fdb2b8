#pragma once

#include "game/bosses/boss_fire.h"

namespace redoubt {

// A boss's clocks: that of the normal fire, and those of its skills.
enum class BossClock : char { Fire = 'F', A = 'A', B = 'B', C = 'C', D = 'D' };

// Puts all of a boss's routines off for longer than any test runs.
BossFire& Calm(BossFire& boss);
// Makes one routine start in the next frame, and returns that routine's run flag.
const bool& MakeDue(BossFire& boss, BossClock clock);

}  // namespace redoubt
