#pragma once

#include <string>

namespace redoubt {

class Dice;

// The text of the preferences of somebody who has played for a while.
std::string PlausibleSavedGame(Dice& dice);
// The same after a careless edit: values out of range or of the wrong type, and broken lists.
std::string AbsurdSavedGame(Dice& dice);

}  // namespace redoubt
