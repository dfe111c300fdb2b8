#pragma once

#include <string>
#include <vector>

namespace redoubt {

// A battle is on the screen, with the player's tank in it.
bool IsInBattle();
// The revive screen or a lose panel is up.
bool IsLosePanelUp();
// One of those, or the win panel.
bool IsEndPanelUp();
// The player has the tank in hand, and time runs.
bool IsFighting();

// The names of all the screens of the game, and of all the kinds of battle.
std::vector<std::string> AllScreens();
// Those of them that show now.
std::vector<std::string> ShownScreens();

}  // namespace redoubt
