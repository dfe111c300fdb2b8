#pragma once

namespace redoubt {

// The level of the player's tank. Its hit points and its damage are the level plus one.
enum class TankShape { Unset = -1, Level0, Level1, Level2 };

}  // namespace redoubt
