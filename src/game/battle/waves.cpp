// The director orders a stage's enemy tanks and its boss.

#include "game/battle/director.h"
#include "game/battle/draws.h"
#include "game/battle/forces.h"
#include "game/config/map_config.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr int kFirstWaveSize = 5;
constexpr float kPauseAfterFirstWave = 4;
constexpr float kGapSeconds = 2;
constexpr float kArrivalSeconds = 1;  // From an order to its tank.
constexpr Vec2 kBossCell{5, 23};

}  // namespace

Routine CreateMap::AddDefaultEx(float time, const MapConfig& config, const MapConfig& buildconfig) {
  co_await Seconds(time);
  Log::Info("mAmysBG.childCount = ", mAmysBG->children().size());

  std::vector<int> spawn_cells = buildconfig.armyBorns;
  std::vector<std::string> tanks = TanksOf(config, PlayerData::Instance().IsEased());
  if (tanks.size() > spawn_cells.size()) tanks.resize(spawn_cells.size());
  const size_t orders = tanks.size() + (config.bossId > 0 ? 1 : 0);

  for (size_t order = 0; order < orders; ++order) {
    if (order == kFirstWaveSize) {
      Start(HideLoading());
      co_await Seconds(kPauseAfterFirstWave);
    } else if (order > kFirstWaveSize) {
      co_await Seconds(kGapSeconds);
    }
    if (order < tanks.size()) {
      const Vec2 cell = grid::CellOf(TakeAtRandom(spawn_cells));
      Start(CreateAmyTanksEx(tanks[order], cell, kArrivalSeconds));
    } else {
      Start(CreateBossEx(Concat("Boss", config.bossId), kBossCell, kArrivalSeconds));
    }
  }
  if (orders <= kFirstWaveSize) Start(HideLoading());
  bAllInit = true;
}

Routine CreateMap::CreateAmyTanksEx(std::string Objname, Vec2 Pos, float time) {
  return CreateAmyTanks(std::move(Objname), GetMapPos(Pos), time);
}

Routine CreateMap::CreateAmyTanks(std::string Objname, Vec3 Pos, float time) {
  co_await Seconds(time);
  PlaceEnemyTank(Objname, Pos);
}

Routine CreateMap::CreateBossEx(std::string Objname, Vec2 Pos, float time) {
  co_await Seconds(time);
  PlaceBoss(Objname, GetMapPos(Pos));
  co_await NextFrame();
  if (isWin) co_return;
  PlaySound("BOSS战开始的时候播放");
  PlayMusic(kBossMusic);
}

}  // namespace redoubt
