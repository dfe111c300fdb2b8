/*
 * Decides by dice what happens around the random player: frame lengths, window and clock changes,
 * video behaviour, which map starts, and how a battle goes. Except for NextFrameTime, the public
 * methods take the seconds that a frame counts for and turn them into chances, so events come at
 * about the same rate whatever the frame rate. SwayBattle keeps a tide across frames and, while
 * the player can fight, passes on to HelpPlayer, which reads the same tide.
 */
#include "playtest/monkey/fortune.h"

#include "engine/system/time.h"
#include "game/battle/base.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/player/pickups/prop_box.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/menu/start_screen.h"
#include "platform/headless_platform.h"
#include "playtest/monkey/dice.h"
#include "playtest/monkey/situation.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr double kHour = 3600;
constexpr double kYear = 365 * 24 * kHour;
// Repeats are weights: 60 has three chances in eleven, 30 has two.
constexpr double kFrameRates[] = {10, 20, 24, 30, 30, 50, 59.94, 60, 60, 60, 144};
constexpr Vec2 kWindows[] = {{540, 960}, {270, 480}, {360, 840}, {480, 640}, {800, 450},
                             {333, 777}, {180, 900}, {420, 600}, {1, 1}};

}  // namespace

double Fortune::NextFrameTime() {
  // The last usual frame time serves as the time that has passed. At 60 frames a second the chance
  // of a new rate is 1 in 1200 per frame.
  if (dice_.Every(20, frame_time_)) {
    frame_time_ = 1 / dice_.Pick(kFrameRates);
    jitter_ = dice_.OneIn(3);
  }
  // An odd frame is returned without being stored, so the usual pace resumes after it. It may take
  // no time at all or stall for 20 seconds.
  if (dice_.Every(30, frame_time_)) return dice_.Pick({0.0, 1e-6, 0.3, 2.0, 20.0});
  return jitter_ ? frame_time_ * dice_.Between(0.2F, 2) : frame_time_;
}

void Fortune::UpsetMachine(double seconds) {
  HeadlessPlatform& machine = game_.platform();
  if (dice_.Every(40, seconds)) machine.Resize(dice_.Pick(kWindows));
  // The shorter period brings a minimised window back after about a second, while a shown one
  // stays for about a minute.
  if (dice_.Every(minimised_ ? 1 : 60, seconds)) {
    minimised_ = !minimised_;
    machine.SetMinimised(minimised_);
  }
  if (dice_.Every(90, seconds)) {
    const double jump = dice_.Pick({kHour, 8 * kHour, 24 * kHour, 10 * kYear, 80 * kYear});
    machine.ShiftLocalTime(dice_.OneIn(3) ? -jump : jump);
  }
  if (dice_.Every(20, seconds)) ScriptVideos();
  if (machine.videos().IsShowing() && dice_.Every(8, seconds)) machine.videos().CloseEarly();
}

void Fortune::ScriptVideos() {
  // Each setting is rolled by itself, and repeats are weights: loading fails not at all in three
  // cases of five, and 12 times in one.
  game_.platform().videos().script = {.loadFailures = dice_.Pick({0, 0, 0, 1, 12}),
                                      .showFailures = dice_.Pick({0, 0, 0, 1}),
                                      .rewardAfterClose = dice_.OneIn(4),
                                      .rewardDelay = dice_.Pick({0.0, 0.25, 3.0}),
                                      .loadTime = dice_.Pick({0.0, 0.3, 4.0}),
                                      .length = dice_.Pick({0.0, 1.0, 1.0, 5.0, 20.0})};
}

void Fortune::SteerMenu(double seconds) {
  if (CreateMap::instance || !dice_.Every(8, seconds)) return;
  const std::vector<GoBtn*> menus = Driver::All<GoBtn>();
  if (menus.empty() || menus.front()->isEntering) return;

  // Any map, boss maps and box maps get a third of the choices each, however few maps of a kind
  // there are. The type is spelled out because the lambdas differ in type and share only the
  // conversion to a function pointer.
  const auto suits = dice_.Pick<bool (*)(const MapConfig&)>(
      {[](const MapConfig&) { return true; }, [](const MapConfig& map) { return map.bossId > 0; },
       [](const MapConfig& map) { return map.boxId > 0; }});
  std::vector<int> map_ids;
  for (const auto& [id, map] : ConfigManager::Instance().mapconfigs) {
    if (IsStage(id) && suits(map)) map_ids.push_back(id);
  }
  if (map_ids.empty()) return;
  const int map_id = dice_.Pick(map_ids);
  PlayerData& player = PlayerData::Instance();
  // Type, mode and layer must be in place before GoToMap, and the type before IsArcade is asked.
  player.gameType = dice_.Pick({GameType::Stage, GameType::Arcade});
  player.gameMode = dice_.Pick({GameMode::Normal, GameMode::Hard});
  player.Layer = StageOf(map_id);
  if (player.IsArcade()) player.SetInGame(true, map_id);
  menus.front()->GoToMap(map_id);
}

void Fortune::SwayBattle(double seconds) {
  // Rolled on every call outside a battle, so each battle begins with a fresh tide, which then
  // turns about every 20 seconds.
  if (!IsInBattle() || dice_.Every(20, seconds)) {
    tide_ = dice_.Pick({Tide::Even, Tide::Winning, Tide::Winning, Tide::Winning, Tide::Shielded,
                        Tide::Shielded, Tide::TankFalls, Tide::BaseFalls, Tide::Chaos});
  }
  // Shots in flight land whatever panel is up, but only while time runs.
  if (!IsInBattle() || Time::Delta() == 0 || Director().mLoading->active()) return;
  const auto strikes = [&](Tide tide) {
    // Under Chaos all three kinds of strike can happen, each about once in two seconds.
    return (tide_ == tide || tide_ == Tide::Chaos) && dice_.Every(2, seconds);
  };
  MainTankAData& tank = PlayerRecord();
  if (strikes(Tide::Winning)) KillEnemies();
  if (strikes(Tide::TankFalls) && !tank.IsWudi() && !tank.mIsDead) tank.OnBeAttacked(1);
  if (strikes(Tide::BaseFalls) && !Director().isWin && Director().mPlayerBase) {
    Director().mPlayerBase->Require<BaseData>().mHp = 0;
  }
  if (IsFighting()) HelpPlayer(seconds);
}

void Fortune::HelpPlayer(double seconds) {
  CreateMap& battle = Director();
  if (tide_ == Tide::Shielded || tide_ == Tide::Winning) {
    if (!PlayerRecord().bProtectorZhao) PlayerRecord().SetProtectorZhao(true, 2);
    if (BaseData* base = battle.mPlayerBase ? battle.mPlayerBase->Get<BaseData>() : nullptr) {
      // Only a standing base is topped up, so a fallen one is not given health again.
      if (!base->mIsDead) base->mHp = 3;
    }
  }
  if (dice_.Every(6, seconds)) {
    const auto kinds = static_cast<int>(static_cast<int>(battle.ItemPrefabs.size()));
    battle.AddItem(dice_.Range(0, kinds), battle.mPlayerTank->position());
  }
  if (dice_.Every(8, seconds) && !battle.freeList.empty()) {
    PlacePlayer(grid::CellOf(dice_.Pick(battle.freeList)));
  }
  if (!battle.mEnterBG->active() || !dice_.Every(1.5, seconds)) return;
  const std::vector<PropBox*> boxes = Driver::All<PropBox>();
  // While boxes are left, half of the tries shoot at the first one and the others go to the exit.
  if (!boxes.empty() && dice_.OneIn(2)) {
    ShootAt(boxes.front()->object());
  } else {
    PlacePlayerInExit();
  }
}

}  // namespace redoubt
