/*
 * Each way sends keys or calls into the game, then runs frames until a condition on the scene
 * holds, and Expect throws when the wait ends without it. A shown GoBtn is what counts as being at
 * the start screen.
 */
#include "playtest/bench/journey.h"

#include <stdexcept>

#include "game/data/player_data.h"
#include "game/ui/menu/start_screen.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr double kPopIn = 0.4;

bool AtStartScreen() { return !Driver::All<GoBtn>().empty(); }

void Expect(bool arrived, const char* place) {
  if (!arrived) throw std::runtime_error(Concat("the game didn't reach ", place));
}

}  // namespace

void PassLogo(Driver& game) {
  game.Open();
  Expect(game.RunUntil(AtStartScreen), "the start screen");
  game.Frame();
}

void EnterStage(Driver& game, int map_id, GameType type) {
  PlayerData& player = PlayerData::Instance();
  player.ClaimDailyGift();
  player.SetNeedGuild(false);
  player.gameType = type;
  player.gameMode = GameMode::Hard;
  game.TapKey(Key::Back);
  Driver::All<GoBtn>().at(0)->GoToMap(map_id);
  const auto started = [] {
    // The order matters: Director() is asked only once CreateMap::instance is set.
    return CreateMap::instance && Director().mPlayerTank && !Director().mLoading->active();
  };
  Expect(game.RunUntil(started), "the battle");
}

void LeaveStage(Driver& game) {
  constexpr int kAttempts = 5;  // The battle may be lost while the pause panel is on its way.
  // Does nothing if the start screen is already there. An attempt takes at most 150 frames: 4 for
  // the keys, 24 for the panel, 2 for the tap and 120 of waiting.
  for (int attempt = 0; attempt < kAttempts && !AtStartScreen(); ++attempt) {
    game.TapKey(Key::Back);
    game.TapKey(Key::P);
    game.Run(kPopIn);
    if (Driver::IsShown("PausePanel")) game.Tap("PausePanel/Window/Exit");
    game.RunUntil(AtStartScreen, 2);
  }
  Expect(AtStartScreen(), "the start screen");
  game.Frame();
}

}  // namespace redoubt
