// The battles that the benchmark plays.

#include <array>
#include <stdexcept>

#include "game/config/config_manager.h"
#include "game/data/stages.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/journey.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Plays, unharmed, until the battle is won, for `frames` at the most, and returns how many were
// played.
int Fight(Driver& game, int frames, const Driver::FrameRunner& frame) {
  // The runner that was set before is kept and put back after the battle, so that `frame` gets
  // only the frames of this fight.
  const Driver::FrameRunner outer = game.RunFramesWith(frame);
  int played = 0;
  // Each battle gets a new pilot, so nothing it remembers carries over. A win is noticed before
  // the next frame, which is then neither played nor counted.
  for (Autopilot pilot; played < frames && !Director().isWin; ++played) {
    KeepAlive();
    pilot.Play();
    game.Frame();
  }
  game.RunFramesWith(outer);
  return played;
}

// The mean number of objects in the scene, over the opening of a stage.
double Bustle(Driver& game, int map_id) {
  constexpr int kFrames = 900;
  constexpr int kFramesPerLook = 30;
  StartStage(game, {.mapId = map_id});
  int frames = 0;
  int looks = 0;
  size_t objects = 0;
  Fight(game, kFrames, [&](const auto& frame) {
    frame();
    // Looks fall on frames 0, 30, 60 and so on, 30 of them in a full 900. As the first frame is
    // one, a single frame played is enough for a mean.
    if (frames++ % kFramesPerLook != 0) return;
    ++looks;
    objects += Driver::ShownObjects().size();
  });
  return static_cast<double>(objects) / looks;
}

}  // namespace

std::vector<int> BusiestStages(int first_map, int last_map) {
  struct Busiest {
    const char* name;
    int mapId = 0;
    double bustle = 0;
  };
  std::array busiest{Busiest{"stage"}, Busiest{"boss_stage"}};

  Driver game;
  game.Boot();
  EquipEverything();
  for (int map_id = first_map; map_id <= last_map; ++map_id) {
    const MapConfig* map = ConfigManager::Instance().GetMapConfigById(map_id);
    if (!IsStage(map_id) || map == nullptr) continue;
    // The first slot is for plain stages and the second for those with a boss. On a tie the lower
    // map id stays.
    Busiest& best = busiest[map->bossId > 0 ? 1 : 0];
    if (const double bustle = Bustle(game, map_id); bustle > best.bustle) {
      best = {best.name, map_id, bustle};
    }
  }

  std::vector<int> stages;
  for (const Busiest& best : busiest) {
    // An id of 0 means that the range held no stage of this kind, so the result has one or two
    // ids, the plain stage first.
    if (best.mapId == 0) continue;
    Report(best.name, best.mapId);
    Report(Concat(best.name, "_objects"), std::round(best.bustle));
    stages.push_back(best.mapId);
  }
  if (stages.empty()) throw std::runtime_error("none of those maps is a stage");
  return stages;
}

void Bench::Play(Driver& game, int map_id, const Driver::FrameRunner& frame) const {
  constexpr double kEnding = 2;  // For the win panel to come.
  // The budget is counted in battle frames: 60 seconds are 3600, and a win after 1500 leaves 2100
  // for another go. The wait for the panel is not deducted.
  for (auto left = static_cast<int>(seconds * 60); left > 0;) {
    EnterStage(game, map_id);
    left -= Fight(game, left, frame);
    if (left > 0) game.Run(kEnding);
    LeaveStage(game);
  }
  ExpectNoErrors(game);
}

void Bench::PlayStages(Driver& game, const Driver::FrameRunner& frame) const {
  PassLogo(game);
  EquipEverything();
  for (const int map_id : stages) Play(game, map_id, frame);
}

}  // namespace redoubt
