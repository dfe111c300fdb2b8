#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/host/input_event.h"

namespace redoubt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger in this frame. Each phase lasts at least a frame, however quick the tap.
struct Touch {
  int finger = 0;  // 0, 1, 2 ...: the lowest number that was free when it came down.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // On the Screen.

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What the player is doing in this frame.
class Input {
 public:
  static std::span<const Touch> Touches();
  // Where a finger was last seen, on the Screen.
  static Vec2 Pointer();
  static bool IsOverWidget(Vec2 screen_point);

  static bool WasPressed(Key key);
  static bool BackPressed() { return WasPressed(Key::Back); }
  static const std::string& Typed();
};

}  // namespace redoubt
