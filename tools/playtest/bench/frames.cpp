// How long frames take: with drawing, without it, and when a stage is built.

#include <sys/resource.h>

#include "game/config/config_manager.h"
#include "game/data/stages.h"
#include "platform/headless_platform.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/journey.h"
#include "playtest/menu_tour.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

Driver::FrameRunner TimedBy(Timings& timings) {
  return [&timings](const auto& frame) { timings.Time(frame); };
}

}  // namespace

// One run of the game from the logo on, with every frame drawn, so that each picture, text and
// template is met for the first time as a player would meet it.
void MeasureFrames(const Bench& bench) {
  Timings battles(bench.clock);
  Timings menus(bench.clock);  // Also the logo, the changes of scene and the battle's panels.
  Driver game(bench.options);
  game.Boot();
  game.platform().DrawEveryFrame();
  game.Open();
  // Our frames don't wait for a screen, so they would leave the sprite loader less time than the
  // logo does.
  Timings loading(BenchClock::Wall);
  Report("sprites_ready_ms", loading.Time([&] { game.platform().WaitForSprites(); }));

  game.RunFramesWith(TimedBy(menus));
  constexpr double kLogoAndGift = 4;
  game.Run(kLogoAndGift);
  EquipEverything();
  for (const int map_id : bench.stages) bench.Play(game, map_id, TimedBy(battles));
  TourMenus(game, [](const std::string&, const Object&) {});
  ExpectNoErrors(game);

  Report("frame_ms_median", battles.Median());
  Report("frame_ms_p99", battles.Percentile(0.99));
  Report("frame_ms_max", battles.Max());
  Report("menu_frame_ms_median", menus.Median());
  Report("menu_frame_ms_p99", menus.Percentile(0.99));
  Report("menu_frame_ms_max", menus.Max());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureLogic(const Bench& bench) {
  Timings frames(bench.clock);
  Driver game(bench.options);
  bench.PlayStages(game, TimedBy(frames));
  Report("logic_ms_median", frames.Median());
  Report("logic_ms_p99", frames.Percentile(0.99));
  Report("logic_ms_max", frames.Max());
}

// The slowest of all stages. Each is built in a new scene, with empty pools; the time includes
// taking the last scene down and putting the new one up.
void MeasureStageBuilds(const Bench& bench) {
  Timings builds(bench.clock);
  Driver game(bench.options);
  PassLogo(game);
  EquipEverything();
  game.Run(1);
  for (int map_id = 1; map_id <= kLastStageMapId; ++map_id) {
    if (ConfigManager::Instance().GetMapConfigById(map_id) == nullptr) continue;
    builds.Time([&] { StartStage(game, {.mapId = map_id, .waitForCover = false}); });
  }
  ExpectNoErrors(game);
  Report("stage_build_ms", builds.Max());
}

}  // namespace redoubt
