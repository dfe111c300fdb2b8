#pragma once

#include <optional>

#include "game/framework/directions.h"

// The pilot's hands: all that it does to the game goes through the handlers of the battle's
// buttons.

namespace redoubt::pilot {

void HoldDirection(std::optional<DirCode> dir);
void HoldFire(bool down);
void PressMineButton();

// What a player knows of the gun from its rhythm.
enum class Gun {
  Loading,
  Ready,
  AboutToFire,  // By itself.
  Firing,       // The barrel stays as it is until the shell has left.
};
Gun StateOfGun();

}  // namespace redoubt::pilot
