#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "playtest/monkey/dice.h"
#include "playtest/monkey/fortune.h"
#include "playtest/monkey/hands.h"
#include "playtest/monkey/watchdog.h"

namespace redoubt {

// What monkeys have got through.
struct MonkeyRecord {
  double gameSeconds = 0;  // Pauses, videos and a minimised window do not count.
  int frames = 0;
  int starts = 0;
  int waysOut = 0;
  std::map<std::string, int> visits;  // By screen.
};

// Plays one run of the game at random, and throws a Fault when something is wrong with it.
class Monkey {
 public:
  // Takes over a game that has been opened.
  Monkey(Driver& game, Dice& dice, MonkeyRecord& record);

  Watchdog& watchdog() { return watchdog_; }

  void Play(double game_seconds);
  // Calms down, and tries one control after another until the scene changes: at random and by
  // touch alone at first, then the back key and every control of every state that they lead to.
  void FindWayOut();

 private:
  void Frame(double seconds);
  void NoteScreens();

  Driver& game_;
  Dice& dice_;
  MonkeyRecord& record_;
  Hands hands_{game_, dice_};
  Fortune fortune_{game_, dice_};
  Watchdog watchdog_{game_};
  std::vector<std::string> screens_;
};

}  // namespace redoubt
