#pragma once

#include "game/bosses/boss_fire.h"

namespace redoubt {

// The skills that bosses share or have to themselves. Each is written for one of the clocks.

// Where columns leave a boss.
inline constexpr Vec2 kBrow{0, 80};

// For clock A.
Routine LaserSweep(BossFire& boss);
Routine SeekingBalls(BossFire& boss);
Routine StormOrbs(BossFire& boss);
Routine MissileLanes(BossFire& boss);

// For clock B.
Routine BombBalls(BossFire& boss);
Routine LaserBalls(BossFire& boss);

// For clock C.
Routine AimedColumn(BossFire& boss);

// Throws a ball of skill B by 200 to 999 along each axis, either way.
void ThrowBallAtRandom(BossFire& boss);

}  // namespace redoubt
