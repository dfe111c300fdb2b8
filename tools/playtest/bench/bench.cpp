/*
 * Turns the command line into one Bench, finds the stages to play, and hands both to the chosen
 * parts in the order of the table. Options are read and checked before any battle is played, so a
 * mistyped one fails early. With kFirstFrameFlag it only draws a frame and skips all the rest.
 */
#include "playtest/bench/bench.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/stages.h"
#include "playtest/commands.h"

namespace redoubt {

bool RunBench(Arguments& arguments) {
  if (arguments.Flag(kFirstFrameFlag)) {
    DrawFirstFrame();
    return true;
  }
  Bench bench;
  if (arguments.Flag("--cpu-time")) bench.clock = BenchClock::Thread;
  const auto [width, height] = arguments.Pair("--size", 'x', {540, 960});
  bench.options.window = {static_cast<float>(width), static_cast<float>(height)};
  bench.options.locale = arguments.Option("--locale").value_or(bench.options.locale);
  bench.options.drawing = Threading::Background;
  bench.seconds = arguments.Number("--seconds", 60);
  const auto [first_map, last_map] = arguments.Pair("--maps", '-', {1, kLastStageMapId});
  const std::string only = arguments.Option("--only").value_or("");
  // Has to follow the last option read, as whatever has not been asked for by now counts as a
  // mistake.
  arguments.ExpectNoMore();

  // The yardsticks come last, as their memory is not the game's.
  const std::pair<std::string_view, void (*)(const Bench&)> parts[] = {
      {"startup", [](const Bench&) { MeasureStartup(); }},
      {"frames", MeasureFrames},
      {"idle", MeasureIdleFrames},
      {"logic", MeasureLogic},
      {"builds", MeasureStageBuilds},
      {"growth", MeasureGrowth},
      {"judder", MeasureJudder},
      {"drawing", MeasureDrawRatio},
      {"contacts", MeasureContactScaling},
  };
  if (!only.empty() && std::ranges::count(parts, only, [](auto part) { return part.first; }) == 0) {
    throw std::runtime_error("there is no part " + only);
  }
  // This plays the opening of every stage in the range, even when --only names a part that needs
  // no stages.
  bench.stages = BusiestStages(first_map, last_map);
  for (const auto& [name, measure] : parts) {
    if (only.empty() || only == name) measure(bench);
  }
  return true;
}

void ExpectNoErrors(const Driver& game) {
  // Only the first logged error is passed on.
  if (!game.errors().empty()) throw std::runtime_error("the game logged: " + game.errors().front());
}

}  // namespace redoubt
