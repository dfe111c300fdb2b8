#pragma once

#include <string>
#include <string_view>

#include "game/framework/ordered_map.h"

// Shop item states and talent levels are each saved as one string: "id|value,id|value".

namespace redoubt {

// Skips an entry that is not a pair or repeats an id. A number that does not parse is logged
// under `name` and ends the reading.
OrderedMap<int, int> ReadSavedPairs(std::string_view text, std::string_view name);

template <class Id, class Value>
std::string WriteSavedPairs(const OrderedMap<Id, Value>& pairs) {
  std::string text;
  for (const auto& [id, value] : pairs) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<int>(id)) + '|' + std::to_string(static_cast<int>(value));
  }
  return text;
}

}  // namespace redoubt
