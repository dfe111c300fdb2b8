/*
 * Plays an open stage with the autopilot and sums up how it ended, how long it took and what it
 * earned. PlayStage does its work inside the condition it gives to RunUntil, so protection,
 * steering and the check for an end happen together at each test. GoToNextStage continues from the
 * win panel that a won stage leaves open.
 */
#include "playtest/stage_play.h"

#include "engine/system/time.h"
#include "game/battle/base.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/revive_screen.h"
#include "game/ui/battle/win_panel.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr double kLongestStage = 600;
constexpr double kWinPanelOpens = 1;

// The end screen counts as a loss as soon as it shows; no revive is tried.
bool IsFailing() { return Director().mEndBG->Require<EndScene>().mIsShow; }

}  // namespace

void EquipEverything() {
  PlayerData& player = PlayerData::Instance();
  const ConfigManager& config = ConfigManager::Instance();
  for (const auto& [id, item] : config.shopItems) {
    player.ChangeShopItemState(id, ShopItemState::Equipped);
  }
  for (const auto& [id, talent] : config.talentItems) player.SetTalentLevel(id, talent.maxLevel);
}

void KeepAlive() {
  constexpr float kMoreThanAnyHit = 100;  // A boss's missiles get through to an invincible tank.
  MainTankAData& tank = PlayerRecord();
  tank.wudi = true;
  tank.mHp = kMoreThanAnyHit;
  Director().mPlayerBase->Require<BaseData>().SetEnabled(false);
}

StageResult PlayStage(Driver& game, bool invincible, uint64_t seed) {
  const double start = Time::Game();
  const float money = PlayerData::Instance().Money;
  Autopilot pilot(seed);
  const bool over = game.RunUntil(
      [&] {
        // Renewed at each test, and before the pilot acts, because a hit lowers the hit points
        // again.
        if (invincible) KeepAlive();
        pilot.Play();
        return Director().isWin || IsFailing();
      },
      kLongestStage);

  using Outcome = StageResult::Outcome;
  // `over` is false only when the time ran out. A win is looked at before a loss, so it counts if
  // both are true.
  return {.outcome = !over              ? Outcome::Stuck
                     : Director().isWin ? Outcome::Won
                                        : Outcome::Lost,
          .seconds = Time::Game() - start,
          .coins = static_cast<int>(PlayerData::Instance().Money - money)};
}

void GoToNextStage(Driver& game) {
  // The panel needs this second before its button can be tapped.
  game.Run(kWinPanelOpens);
  game.Tap(Director().winLose->object().name() + "/Window/Next");
}

}  // namespace redoubt
