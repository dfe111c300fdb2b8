// What a frame costs on a screen that stands still, against one that is painted whole.

#include "game/data/player_data.h"
#include "platform/headless_platform.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/journey.h"

namespace redoubt {
namespace {

constexpr int kFrames = 120;

struct Costs {
  double asPainted;
  double whole;
};

// The mean time of a frame of this screen as it is painted, and painted whole.
Costs FrameCosts(Driver& game, BenchClock clock) {
  game.platform().WaitForSprites();
  game.Run(1);
  Timings painted(clock);
  Timings whole(clock);
  for (int frame = 0; frame < kFrames; ++frame) painted.Time([&game] { game.Frame(); });
  for (int frame = 0; frame < kFrames; ++frame) {
    game.platform().PaintWholeNextFrame();
    whole.Time([&game] { game.Frame(); });
  }
  return {painted.Sum() / kFrames, whole.Sum() / kFrames};
}

}  // namespace

void MeasureIdleFrames(const Bench& bench) {
  Driver game(bench.options);
  game.Boot();
  PlayerData::Instance().ClaimDailyGift();
  game.platform().DrawEveryFrame();
  PassLogo(game);
  const Costs start = FrameCosts(game, bench.clock);

  EnterStage(game, bench.stages.front());
  game.TapKey(Key::P);
  const Costs paused = FrameCosts(game, bench.clock);
  ExpectNoErrors(game);

  Report("idle_frame_ms_start", start.asPainted);
  Report("idle_frame_ms_paused", paused.asPainted);
  Report("idle_frame_ms", (start.asPainted + paused.asPainted) / 2);
  Report("full_frame_ms", (start.whole + paused.whole) / 2);
}

}  // namespace redoubt
