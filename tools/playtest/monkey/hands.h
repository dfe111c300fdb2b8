#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "engine/host/input_event.h"

namespace redoubt {

class Dice;
class Driver;
class Object;

// The buttons and input fields that a finger can reach now.
std::vector<Object*> ReachableControls();

// The monkey's fingers and keys. It jabs at controls, sometimes several in one frame, drags
// anywhere, and holds keys down.
class Hands {
 public:
  Hands(Driver& game, Dice& dice) : game_(game), dice_(dice) {}

  // Does whatever it does in a frame of that length.
  void Act(double seconds);
  void LetGo();
  // Presses and lifts a finger of its own.
  void Jab(Vec2 point);

 private:
  static constexpr int kFingers = 3;

  enum class Mood {
    Away,      // Lets countdowns run out.
    Absorbed,  // Leaves the pause button alone, so that battles run their course.
    Restless,
    Frenzied,  // Faster than the clicks and panels can follow.
  };

  void JabAtControls();
  void MoveFinger(int finger);
  void FlipKey(Key key);
  Vec2 AnyPoint();

  Driver& game_;
  Dice& dice_;
  std::array<std::optional<Vec2>, kFingers> fingers_;  // Where they are down.
  std::set<Key> held_keys_;
  Mood mood_ = Mood::Restless;
};

}  // namespace redoubt
