#pragma once

#include "engine/core/math.h"

namespace redoubt {

class Object;

// The screen as the game measures it in any window: 1920 pixels high, from the bottom left, y up.
class Screen {
 public:
  static constexpr int kHeight = 1920;

  static int Width();
  static int Height() { return kHeight; }

  static Vec2 FromView(Vec2 point);
  static Vec2 ToWorld(Vec2 point);
  // The point of an object's own frame that is seen at a point of the screen.
  static Vec2 ToLocal(const Object& object, Vec2 point);
};

}  // namespace redoubt
