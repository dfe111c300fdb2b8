#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace redoubt {

// How the game's view lies in a window: 1440 x 2560 units at 9:16, wider up to 3:4, taller down
// to 9:21, and centred between bars beyond that.
struct Viewport {
  static constexpr Vec2 kBaseSize{1440, 2560};
  static constexpr Vec2 kLargestSize{1920, 3360};

  explicit Viewport(Vec2 window_pixels)
      : window{std::max(window_pixels.x, 1.0F), std::max(window_pixels.y, 1.0F)},
        pixelsPerUnit(std::min(window.x / kBaseSize.x, window.y / kBaseSize.y)),
        size{std::min(window.x / pixelsPerUnit, kLargestSize.x),
             std::min(window.y / pixelsPerUnit, kLargestSize.y)} {}

  // Between view units (from the middle, y up) and window pixels (from the top left, y down).
  Vec2 ToPixels(Vec2 point) const { return window / 2 + Vec2{point.x, -point.y} * pixelsPerUnit; }
  Vec2 ToView(Vec2 pixel) const {
    return Vec2{pixel.x - window.x / 2, window.y / 2 - pixel.y} / pixelsPerUnit;
  }

  Vec2 window;
  float pixelsPerUnit;
  Vec2 size;  // In units.
};

}  // namespace redoubt
