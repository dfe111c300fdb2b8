#pragma once

namespace redoubt {

class Object;

// Counts a dead tank or turret off the live enemies and scatters its coins, each worth `value`:
// `coins` of them, and one more for each level of the coin talent.
void PayBounty(const Object& enemy, int coins, int value);

}  // namespace redoubt
