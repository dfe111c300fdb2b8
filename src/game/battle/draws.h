#pragma once

#include <iterator>
#include <vector>

#include "engine/system/random.h"

namespace redoubt {

// Any entry of a list that is not empty.
template <class List>
const auto& PickAtRandom(const List& list) {
  return list[Random::Range(0, static_cast<int>(std::ssize(list)))];
}

// The same, taking it out of the list.
template <class Entry>
Entry TakeAtRandom(std::vector<Entry>& list) {
  const auto drawn = list.begin() + Random::Range(0, static_cast<int>(std::ssize(list)));
  Entry entry = *drawn;
  list.erase(drawn);
  return entry;
}

}  // namespace redoubt
