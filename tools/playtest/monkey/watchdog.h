#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace redoubt {

class Driver;

// Something that must never happen in the game.
class Fault : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Watches one run of the game, from its start to its end, and throws a Fault when it sees one.
class Watchdog {
 public:
  explicit Watchdog(Driver& game);

  // The game may then complain about its saved values.
  void ExpectDamagedSave() { damaged_save_ = true; }
  // After each frame: the log, the balance, and states that last for too long.
  void Check();
  // Now and then, as it visits every object: positions and the live-enemy count.
  static void CheckObjects();
  void CheckLog();

 private:
  Driver& game_;
  bool damaged_save_ = false;
  std::vector<double> seconds_in_state_;
};

}  // namespace redoubt
