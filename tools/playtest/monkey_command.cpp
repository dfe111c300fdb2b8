/*
 * Plays random games until enough game time has passed, and stops at the first fault. RunMonkey
 * goes from seed to seed and hands each to PlaySavedGame, which makes the driver, the saved game
 * and the monkey's choices from it. One MonkeyRecord runs through all of them, adding up time and
 * visits, and is printed only if no fault was found.
 */
#include <cstdio>

#include "game/data/player_data.h"
#include "platform/memory_save_store.h"
#include "playtest/commands.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/saved_games.h"
#include "playtest/monkey/situation.h"

namespace redoubt {
namespace {

// Bounds the seeds that are drawn, not the one given with --seed.
constexpr int kSeedEnd = 1'000'000'000;

void PrintFault(int seed, const Fault& fault, Driver& game) {
  constexpr size_t kLastLines = 12;
  std::fprintf(stderr, "Found with --seed %d: %s\nOn the screen:", seed, fault.what());
  for (const std::string& screen : ShownScreens()) std::fprintf(stderr, " %s", screen.c_str());
  std::fputs("\nThe log ends:\n", stderr);
  const std::vector<std::string>& log = game.log();
  // Taking off the smaller of the two keeps the unsigned index from wrapping: 30 lines start at
  // 18, and 5 lines at 0.
  for (size_t i = log.size() - std::min(log.size(), kLastLines); i < log.size(); ++i) {
    std::fprintf(stderr, "  %s\n", log[i].c_str());
  }
}

// One saved game, over a few starts. All of it follows from the seed, so a fault that is found
// hours into a run comes back within minutes from the seed that is printed with it.
bool PlaySavedGame(int seed, double until, MonkeyRecord& record) {
  // All draws come from one sequence, so adding, dropping or moving one changes what every seed
  // plays. The braces below fix the order of theirs: seed, window, locale.
  Dice dice(seed);
  Driver game({.seed = dice.Bits(),
               .window = dice.Pick({Vec2{270, 480}, Vec2{360, 480}}),
               .locale = dice.Pick({"en_US", "ko_KR", "zh_TW", "ru", "pt_BR", ""})});
  // A third of the seeds get an absurd save, five ninths a plausible one, and the last ninth keeps
  // the store as the driver made it.
  const bool absurd = dice.OneIn(3);
  if (absurd) {
    game.saves().text = AbsurdSavedGame(dice);
  } else if (!dice.OneIn(6)) {
    game.saves().text = PlausibleSavedGame(dice);
  }

  // The driver lives outside the try, so PrintFault can still read its screens and log.
  try {
    for (int starts = dice.Range(1, 4); starts > 0 && record.gameSeconds < until; --starts) {
      game.Boot();
      game.Open();
      PlayerData::Instance().isGm = dice.OneIn(4);
      Monkey monkey(game, dice, record);
      // The monkey is new at each start, so its watchdog has to be told again.
      if (absurd) monkey.watchdog().ExpectDamagedSave();
      do {
        monkey.Play(std::min<double>(dice.Between(0, 120), until - record.gameSeconds));
        if (dice.OneIn(2)) monkey.FindWayOut();
      } while (!dice.OneIn(3) && record.gameSeconds < until);
      game.Quit();
      // Errors logged while quitting would otherwise wait for the next start, or be lost after the
      // last.
      monkey.watchdog().CheckLog();
    }
  } catch (const Fault& fault) {
    PrintFault(seed, fault, game);
    return false;
  }
  return true;
}

void PrintRecord(const MonkeyRecord& record) {
  std::printf("%.0f minutes of game time in %d frames, %d starts, %d ways out found\n",
              record.gameSeconds / 60, record.frames, record.starts, record.waysOut);
  std::string reached;
  std::string missed;
  for (const std::string& screen : AllScreens()) {
    if (const auto visits = record.visits.find(screen); visits != record.visits.end()) {
      reached += Concat("  ", screen, ": ", visits->second, "\n");
    } else {
      missed += Concat("  ", screen, "\n");
    }
  }
  std::printf("Reached, and how often:\n%s", reached.c_str());
  std::printf("%s%s", missed.empty() ? "That is every screen.\n" : "Not reached:\n",
              missed.c_str());
}

}  // namespace

bool RunMonkey(Arguments& arguments) {
  int seed = arguments.Number("--seed", 1);
  const double seconds = 60.0 * arguments.Number("--minutes", 5);
  const bool verbose = arguments.Flag("--verbose");
  arguments.ExpectNoMore();

  MonkeyRecord record;
  // The next seed depends on the current one alone, so a run begun from a printed seed goes on
  // through the same series.
  for (; record.gameSeconds < seconds; seed = Generator(~seed).Range(0, kSeedEnd)) {
    // A crash leaves no time to say which seed it was.
    if (verbose) std::fprintf(stderr, "minute %.0f: --seed %d\n", record.gameSeconds / 60, seed);
    if (!PlaySavedGame(seed, seconds, record)) return false;
  }
  PrintRecord(record);
  return true;
}

}  // namespace redoubt
