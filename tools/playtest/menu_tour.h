#pragma once

#include <functional>
#include <string>

namespace redoubt {

class Driver;
class Object;

// A stop of the tour: its name, and the object that holds what the player is looking at.
using MenuVisit = std::function<void(const std::string& name, const Object& screen)>;

// Opens the start scene that suits the window, for a player some way into the game, and walks
// through every menu by touches. It ends under the loading cover.
void TourMenus(Driver& game, const MenuVisit& visit);

}  // namespace redoubt
