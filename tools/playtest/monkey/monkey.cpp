#include "playtest/monkey/monkey.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "platform/headless_platform.h"
#include "playtest/monkey/situation.h"
#include "playtest/monkey/way_out.h"

namespace redoubt {
namespace {

constexpr int kFramesBetweenLooks = 12;
constexpr double kSecondsBetweenDrawings = 30;
constexpr double kLongestAct = 0.1;  // A long frame does not make the hands any busier.
constexpr double kLongestStandstill = 120;

constexpr int kMostTries = 200;
constexpr int kFramesPerTry = 15;
constexpr double kCalmFrameTime = 1.0 / 20;

}  // namespace

Monkey::Monkey(Driver& game, Dice& dice, MonkeyRecord& record)
    : game_(game), dice_(dice), record_(record) {
  ++record_.starts;
}

void Monkey::Play(double game_seconds) {
  const double end = record_.gameSeconds + game_seconds;
  for (double standstill = 0; record_.gameSeconds < end && standstill < kLongestStandstill;) {
    const double seconds = fortune_.NextFrameTime();
    const double acting = std::min(seconds, kLongestAct);
    fortune_.UpsetMachine(acting);
    fortune_.SteerMenu(acting);
    fortune_.SwayBattle(acting);
    hands_.Act(acting);
    Frame(seconds);
    if (dice_.Every(kSecondsBetweenDrawings, acting)) game_.Draw();
    standstill = Time::Delta() > 0 ? 0 : standstill + acting;
  }
}

void Monkey::FindWayOut() {
  hands_.LetGo();
  game_.platform().SetMinimised(false);
  const std::string scene = Scenes::ActiveName();
  std::map<const Object*, int> tries;
  for (int step = 0; step < kMostTries; ++step) {
    game_.platform().videos().CloseEarly();
    for (int frame = 0; frame < kFramesPerTry; ++frame) {
      Frame(kCalmFrameTime);
      if (Scenes::ActiveName() == scene) continue;
      ++record_.waysOut;
      return;
    }
    const std::vector<Object*> controls = ReachableControls();
    if (controls.empty()) continue;
    // The less tried of two picked at random. In a fixed order, one control could always undo
    // what an earlier one did before a third could use it, as the next chapter locks the start
    // button again.
    Object* const one = dice_.Pick(controls);
    Object* const other = dice_.Pick(controls);
    const Object* control = tries[one] <= tries[other] ? one : other;
    ++tries[control];
    hands_.Jab(Driver::PointOf(*control));
  }
  // Luck may run out where a way needs several steps in order; this tries them all.
  WayOutSearch search(game_, [this] { Frame(kCalmFrameTime); });
  if (search.Run()) {
    ++record_.waysOut;
    return;
  }
  throw Fault("no way out: no control leads out of the scene; " + search.Report());
}

void Monkey::Frame(double seconds) {
  game_.Frame(seconds);
  record_.gameSeconds += Time::Delta();
  watchdog_.Check();
  if (++record_.frames % kFramesBetweenLooks != 0) return;
  Watchdog::CheckObjects();
  NoteScreens();
}

void Monkey::NoteScreens() {
  const std::vector<std::string> before = std::exchange(screens_, ShownScreens());
  for (const std::string& screen : screens_) {
    if (std::ranges::count(before, screen) == 0) ++record_.visits[screen];
  }
}

}  // namespace redoubt
