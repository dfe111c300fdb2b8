#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/input_event.h"
#include "engine/scene/component.h"

namespace redoubt {

constexpr auto NamesOf(Key) {
  return std::to_array<std::string_view>(
      {"Back", "Up", "Down", "Left", "Right", "W", "A", "S", "D", "Space", "E", "P"});
}

// Lets keys press and release the pointer targets of its object, as a finger would. A key does
// nothing while another widget covers the object's middle; an object without a box is never
// covered.
class KeyBinding final : public Component {
 public:
  std::vector<Key> keys;
  // Of the held keys of one group, only the newest presses.
  std::string group;
};

}  // namespace redoubt
