#pragma once

#include <functional>
#include <string>
#include <vector>

namespace redoubt {

class Driver;
class Object;

// Looks for a way out of the scene without luck: it tries every control of the screen, and of
// every screen that the controls lead to, nearest first, until the scene changes. From the same
// screen it makes the same presses, in the same order.
//
// A state of the screen is the set of controls that a finger can reach. To go back to one, it
// takes the shortest way that it has seen lead there, and it plans again whenever a press leads
// somewhere else than it did before.
class WayOutSearch {
 public:
  // `frame` runs one frame of the game, as the caller would.
  WayOutSearch(Driver& game, std::function<void()> frame);

  // Whether the scene changed.
  bool Run();
  // What was tried, in which state, and where it led.
  std::string Report() const;

 private:
  struct Move {
    std::string control;  // Empty for the back key.
    int leadsTo = -1;     // The state, or -1 while untried.
  };
  struct State {
    std::string controls;  // The state's key: the paths of its controls.
    std::string screens;   // What was on the screen when it was found.
    std::vector<Move> moves;
  };
  struct Control {
    std::string name;
    Object* object;
  };

  // Lets the last press take effect, for at least so many frames. Whether the scene changed.
  bool Settle(int shortest);
  // Takes the controls that a finger can reach now, and gives the key of their state.
  std::string ReadControls();
  // The state on the screen now, found anew if need be.
  int Observe();
  // The move to make next from `here`, on the way to the first found state that has an untried
  // move and can be reached, or -1 when none is left.
  int NextMove(int here) const;
  void Make(const Move& move);

  Driver& game_;
  std::function<void()> frame_;
  std::string scene_;
  std::vector<Control> controls_;  // Those on the screen now.
  std::vector<State> states_;      // In the order in which they were found.
  int presses_ = 0;
  bool gave_up_ = false;
};

}  // namespace redoubt
