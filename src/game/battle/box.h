#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace redoubt {

// The upright box with which something takes up room on the field.
struct Box {
  Vec2 centre;
  Vec2 size;

  // Touching edges count.
  bool Overlaps(const Box& other) const {
    return 2 * std::abs(centre.y - other.centre.y) <= size.y + other.size.y &&
           2 * std::abs(centre.x - other.centre.x) <= size.x + other.size.x;
  }
  bool Contains(Vec2 point) const { return Overlaps({point, {}}); }
};

}  // namespace redoubt
