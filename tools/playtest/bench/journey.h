#pragma once

#include "game/data/ids.h"

// The ways between the logo, the start screen and the battle. Each throws if it doesn't arrive.

namespace redoubt {

class Driver;

void PassLogo(Driver& game);
// From the start screen, in hard mode, until the loading cover has gone.
void EnterStage(Driver& game, int map_id, GameType type = GameType::Stage);
// By the pause panel, or by the back key where the battle is over.
void LeaveStage(Driver& game);

}  // namespace redoubt
