// Whether memory stops growing: the heap in use, at the start screen, after a warm-up and after
// each of two long sessions.

#include <malloc.h>

#include <stdexcept>

#include "game/data/stages.h"
#include "platform/headless_platform.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/journey.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

double SettledHeapKb(Driver& game) {
  // The caches count in drawn frames, and need this many to let go of the last battle.
  constexpr int kSettlingDraws = 700;
  game.Run(1);
  for (int i = 0; i < kSettlingDraws; ++i) {
    game.Draw();
    game.platform().WaitForSprites();
  }
  game.ForgetRecords();
  const struct mallinfo2 heap = mallinfo2();
  return std::round(static_cast<double>(heap.uordblks + heap.hblkhd) / 1024);
}

void ReportGrowth(const Bench& bench, std::string_view name, int warm_up, int rounds,
                  const std::function<void(Driver&)>& round) {
  constexpr int kFramesPerDraw = 240;
  Driver game(bench.options);
  PassLogo(game);
  EquipEverything();
  int frames = 0;
  game.RunFramesWith([&](const auto& frame) {
    frame();
    if (++frames % kFramesPerDraw == 0) game.Draw();
  });
  for (int i = 0; i < warm_up; ++i) round(game);
  double heap = SettledHeapKb(game);
  for (const char* session : {"first", "next"}) {
    for (int i = 0; i < rounds; ++i) round(game);
    const double before = std::exchange(heap, SettledHeapKb(game));
    Report(Concat("heap_growth_kb_", session, "_", rounds, "_", name), heap - before);
  }
  ExpectNoErrors(game);
}

// A chapter's stages in a row, each won by decree after a few seconds of battle.
void ArcadeRun(Driver& game) {
  constexpr double kBattle = 3;
  EnterStage(game, 1, GameType::Arcade);
  for (int stage = 1; stage < kStagesPerChapter; ++stage) {
    game.RunUntil(
        [] {
          KeepAlive();
          return false;
        },
        kBattle);
    if (!WinStage(game)) throw std::runtime_error(Concat("stage ", stage, " wasn't won"));
    GoToNextStage(game);
  }
  LeaveStage(game);
}

}  // namespace

void MeasureGrowth(const Bench& bench) {
  ReportGrowth(bench, "trips", 10, 200, [&bench](Driver& game) {
    EnterStage(game, bench.stages.front());
    game.Run(2);
    LeaveStage(game);
  });
  ReportGrowth(bench, "arcade_runs", 1, 3, ArcadeRun);
}

}  // namespace redoubt
