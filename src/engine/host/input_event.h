#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace redoubt {

// The keys that mean something to the game. Letters are places on the keyboard, not symbols.
enum class Key { Back, Up, Down, Left, Right, W, A, S, D, Space, E, P, Backspace, Enter };

// One thing that the player did. The mouse is a finger while its main button is held.
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    KeyDown,  // Once for a press; keys do not repeat.
    KeyUp,
    Typed,
    FocusLost,  // Lifts every finger and key.
  };

  Kind kind = Kind::FocusLost;
  int64_t finger = 0;
  Vec2 point{};     // Window pixels from the top left corner, for fingers and the wheel.
  float wheel = 0;  // Notches, positive away from the player.
  Key key = Key::Back;
  std::string text{};  // What was typed, in UTF-8.
};

}  // namespace redoubt
