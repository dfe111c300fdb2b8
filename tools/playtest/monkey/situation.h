#pragma once

#include <string>
#include <vector>

namespace redoubt {

// A battle is on the screen, with the player's tank in it. The next four ask about that battle.
bool IsInBattle();
// The revive screen or a lose panel is up.
bool IsLosePanelUp();
// One of those, or the win panel.
bool IsEndPanelUp();
// The pause panel or the guide popup is up.
bool IsPaused();
// Any of those, or the prop box's panel.
bool IsPanelUp();
// The player has the tank in hand, and time runs.
bool IsFighting();

// The names of all the screens of the game, and of all the kinds of battle.
std::vector<std::string> AllScreens();
// Those of them that show now.
std::vector<std::string> ShownScreens();

}  // namespace redoubt
