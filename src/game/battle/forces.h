#pragma once

#include <string>
#include <vector>

// What a map sends against the player, as template names in the order of their placing. Normal
// difficulty on a chosen stage is `eased`: a few of the toughest stay away.

namespace redoubt {

struct MapConfig;

std::vector<std::string> TanksOf(const MapConfig& config, bool eased);
std::vector<std::string> TurretsOf(const MapConfig& config, bool eased);

}  // namespace redoubt
