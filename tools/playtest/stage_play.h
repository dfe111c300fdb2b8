#pragma once

#include <cstdint>

#include "playtest/driver.h"

// Whole stages, played by the autopilot.

namespace redoubt {

struct StageResult {
  enum class Outcome { Won, Lost, Stuck };

  Outcome outcome = Outcome::Stuck;
  double seconds = 0;
  int coins = 0;
};

// Buys and equips every shop item and raises every talent to its top, in a booted game.
void EquipEverything();

// Keeps the tank and the base from harm, if it is called before each frame.
void KeepAlive();

// Plays the stage that is open until it is won or lost, or ten minutes of game time have passed.
StageResult PlayStage(Driver& game, bool invincible = false, uint64_t seed = 1);

// Presses the button of the win panel that leads to the next stage.
void GoToNextStage(Driver& game);

}  // namespace redoubt
