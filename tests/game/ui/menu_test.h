#pragma once

#include <string>
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {

// A test on the start screen, with no gift in the way.
class MenuTest : public GameTest {
 protected:
  static PlayerData& player() { return PlayerData::Instance(); }

  static void Unlock(int map_id, GameMode mode = GameMode::Normal,
                     GameType type = GameType::Stage) {
    DataTool::getInstance().SetUnlockedLevel(type, mode, map_id);
  }

  void OpenMenu() {
    player().ClaimDailyGift();
    game.Open("StartScene1");
    game.Run(kPopSeconds);
  }

  // Taps, and waits for whatever pops up.
  void Tap(std::string_view path) {
    game.Tap(path);
    game.Run(kPopSeconds);
  }

  bool ReachesBattle() {
    return game.RunUntil([] { return Scenes::ActiveName() == "GameSceneNew"; }, 3);
  }

  static constexpr double kPopSeconds = 0.3;
};

}  // namespace redoubt
