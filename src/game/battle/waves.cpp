// The director orders a stage's enemy tanks and its boss.

#include "game/battle/director.h"
#include "game/battle/draws.h"
#include "game/battle/forces.h"
#include "game/config/map_config.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr size_t maxNum = 5;  // Orders that go out at once.
constexpr float kPauseAfterFirstWave = 4;
constexpr float gapSeconds = 2;       // Between the later ones.
constexpr float kArrivalSeconds = 1;  // From an order to its tank.
constexpr Vec2 kBossCell{5, 23};

}  // namespace

Routine CreateMap::AddDefaultEx(float time, const MapConfig& config, const MapConfig& buildconfig) {
  co_await Seconds(time);
  Log::Info("mAmysBG.childCount = ", mAmysBG->children().size());

  // A copy, because TakeAtRandom takes places out of it and the config must keep its own.
  std::vector<int> armyBorns = buildconfig.armyBorns;
  std::vector<std::string> tanks = TanksOf(config, PlayerData::Instance().IsEased());
  // Each tank needs its own place, so surplus tanks are dropped from the end: 12 tanks and 9
  // places leave 9.
  if (tanks.size() > armyBorns.size()) tanks.resize(armyBorns.size());
  const size_t orders = tanks.size() + (config.bossId > 0 ? 1 : 0);

  for (size_t gennum = 0; gennum < orders; ++gennum) {
    // Orders 0 to 4 go out together, order 5 follows 4 seconds later and order 6 another 2 after
    // that.
    if (gennum == maxNum) {
      Start(HideLoading());
      co_await Seconds(kPauseAfterFirstWave);
    } else if (gennum > maxNum) {
      co_await Seconds(gapSeconds);
    }
    if (gennum < tanks.size()) {
      const Vec2 cell = grid::CellOf(TakeAtRandom(armyBorns));
      Start(CreateAmyTanksEx(tanks[gennum], cell, kArrivalSeconds));
    } else {
      Start(CreateBossEx(Concat("Boss", config.bossId), kBossCell, kArrivalSeconds));
    }
  }
  // With five orders or fewer the loop never reaches its own HideLoading, so it is started here
  // instead.
  if (orders <= maxNum) Start(HideLoading());
  // The last orders may still be on their way now; arriving_ counts them until they are placed.
  bAllInit = true;
}

Routine CreateMap::CreateAmyTanksEx(std::string Objname, Vec2 Pos, float time) {
  return CreateAmyTanks(std::move(Objname), GetMapPos(Pos), time);
}

// Takes the name by value, since the routine still needs it after the wait, when the caller's
// string may be gone.
Routine CreateMap::CreateAmyTanks(std::string Objname, Vec3 Pos, float time) {
  ++arriving_;
  co_await Seconds(time);
  --arriving_;
  PlaceEnemyTank(Objname, Pos);
}

Routine CreateMap::CreateBossEx(std::string Objname, Vec2 Pos, float time) {
  ++arriving_;
  co_await Seconds(time);
  --arriving_;
  PlaceBoss(Objname, GetMapPos(Pos));
  co_await NextFrame();
  // A battle won by now keeps its music.
  if (isWin) co_return;
  PlaySound("BOSS战开始的时候播放");
  PlayMusic(kBossMusic);
}

}  // namespace redoubt
