/*
 * Plays a range of maps with the autopilot and prints one line for each, for a person or a script
 * to read. A stage normally gets a fresh Driver, but a won arcade stage keeps its game, and the
 * next map is then reached through the win panel. The command succeeds if no stage got stuck and
 * no errors were reported; a lost stage is an ordinary result.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "game/data/stages.h"
#include "playtest/commands.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

using Outcome = StageResult::Outcome;

// The place in `choices` of an option's value; the first is the default.
size_t Choice(Arguments& arguments, std::string_view name,
              std::initializer_list<std::string_view> choices) {
  const std::optional<std::string> value = arguments.Option(name);
  if (!value) return 0;
  const auto* found = std::ranges::find(choices, *value);
  // An unknown value is refused instead of falling back to the default, so a typing mistake can't
  // quietly run something else.
  if (found == choices.end()) throw std::invalid_argument(Concat(name, " cannot be ", *value));
  return static_cast<size_t>(found - choices.begin());
}

void Report(int map_id, const StageResult& result) {
  // Indexed by Outcome, so the order must follow that enum.
  constexpr std::array kOutcomes{"won", "lost", "stuck"};
  std::printf("map=%d outcome=%s seconds=%.1f coins=%d\n", map_id,
              kOutcomes[static_cast<size_t>(result.outcome)], result.seconds, result.coins);
  // Shows each result at once, even when stdout is a pipe and the run goes on for long.
  std::fflush(stdout);
}

}  // namespace

bool RunStages(Arguments& arguments) {
  enum class Mode { Normal, Hard, Arcade };
  // The names must stay in the order of Mode, since their position is cast to it.
  const auto mode = static_cast<Mode>(Choice(arguments, "--mode", {"normal", "hard", "arcade"}));
  const auto [first, last] = arguments.Pair("--maps", '-', {1, 100});
  const auto seed = static_cast<uint64_t>(arguments.Number("--seed", 1));
  const bool full_gear = Choice(arguments, "--gear", {"none", "full"}) == 1;
  const bool invincible = arguments.Flag("--invincible");
  arguments.ExpectNoMore();
  if (!IsStage(first) || !IsStage(last) || first > last) {
    throw std::invalid_argument("--maps takes a range within 1-100");
  }

  bool all_well = true;
  std::optional<Driver> game;
  for (int map_id = first; map_id <= last; ++map_id) {
    // A chosen stage plays the same whichever range it is part of.
    const uint64_t stage_seed = seed * 1000 + static_cast<uint64_t>(map_id);
    if (game) {
      GoToNextStage(*game);
    } else {
      // With `--seed 2`, map 7 gets the seed 2007. In a continuing arcade run only the autopilot
      // gets a new seed, as the Driver is kept.
      game.emplace(Driver::Options{.seed = stage_seed}).Boot();
      if (full_gear) EquipEverything();
      StartStage(*game, {.mapId = map_id,
                         .type = mode == Mode::Arcade ? GameType::Arcade : GameType::Stage,
                         .mode = mode == Mode::Hard ? GameMode::Hard : GameMode::Normal,
                         .waitForCover = false});
    }
    // Catches a run that went on to a different map, whose result would otherwise be reported
    // under the wrong number.
    if (Director().curMapId != map_id)
      throw std::runtime_error(Concat("map ", map_id, " did not open"));

    const StageResult result = PlayStage(*game, invincible, stage_seed);
    Report(map_id, result);
    all_well &= result.outcome != Outcome::Stuck;
    for (const std::string& error : game->TakeErrors()) {
      std::fprintf(stderr, "map %d: %s\n", map_id, error.c_str());
      all_well = false;
    }
    // An arcade run that ends is followed by a new one, from the next map.
    if (mode != Mode::Arcade || result.outcome != Outcome::Won) game.reset();
  }
  return all_well;
}

}  // namespace redoubt
