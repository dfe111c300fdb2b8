/*
 * Boots the game from saves whose numbers are far out of range and plays each one until a stage is
 * won. Every save goes through the same path: menu, a few buttons, a battle on a tiny map,
 * victory. Passing means that no value keeps the player from getting there.
 */
#include "engine/scene/scenes.h"
#include "game/ui/menu_test.h"
#include "platform/memory_save_store.h"
#include "playtest/monkey/situation.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

using AbsurdSaves = MenuTest;

TEST_F(AbsurdSaves, StartAGameThatRunsIntoABattleAndWinsIt) {
  const char* const kSaved[] = {
      R"("language": 99, "money": -2147483648)",
      R"("language": -1, "money": 2147483647, "MoneyInFlight": 2147483647, "GameMode": 7, "GameType": -3)",
      R"("IsInGame": 1, "InGameLayer": -5)",
      R"("IsInGame": 1, "InGameLayer": 104)",
      R"("IsInGame": 9, "InGameLayer": 2, "saveSuperTank": 7, "saveDanMu": 7, "saveAdCount": -1,
         "saveDileiCount": 2147483647, "saveAutoRelive": 2147483647)",
      R"("IsInGame": 1, "InGameLayer": 2, "saveSuperTank": -7, "saveDileiCount": -2147483648)",
      R"("TalentLevel": "1|-3,2|-3,3|-3,4|-3,5|-3,6|-3,7|-3,8|-2147483648,9|-3")",
      R"("TalentLevel": "1|2147483647,4|2147483647,5|2147483647,6|2147483647,8|2147483647,77|5")",
      R"("ShopItemStatus": "0|2,1|9,2|-9,4|2147483647,7|2,7|0,99|1")",
      R"("unlockedLevel_normal": 2147483647, "unlockedLevel_hard": -9, "unlockedLevel_jieji": 104)",
      R"("LastAwardTime": 2147483647, "LastAwardDay": -2147483648, "NewAward": -1)",
      R"("LastAwardTime": -2147483648, "ShowFeedBackCount": 2147483647, "FeedBackState": 5)",
  };
  for (const char* saved : kSaved) {
    SCOPED_TRACE(saved);
    game.Quit();
    // Each entry is a fragment of JSON fields, completed to an object here.
    game.saves().text = Concat(R"({"NeedGuild": 0, )", saved, "}");
    game.Boot();
    MapConfig map = DrawMap({"E", "", "", "", "", "", "", ""});
    map.lightTankNum = 1;
    // A game may start on map 1 or continue on the saved layer 2, so both get the small map with
    // its single tank.
    for (const int map_id : {1, 2}) UseMap(map_id, map);
    OpenMenu();

    for (const char* button : {"ShopBtn", "TalentBtn", "AwardBoxButton", "StartBtn"}) {
      // A save that counts as in a game is continued through the dialog below, so the menu buttons
      // are skipped.
      if (player().IsInGame) break;
      Tap(button);
      game.TapKey(Key::Back);
    }
    Tap(player().IsInGame ? "ContinueConfirm/Yes" : "ArcadeBtn");
    ASSERT_TRUE(game.RunUntil(IsFighting));
    game.TapKey(Key::E);
    game.TapKey(Key::Space);
    // Winning has to wait until an enemy has appeared.
    ASSERT_TRUE(game.RunUntil([] { return player().mAmyNum > 0; }));
    EXPECT_TRUE(WinStage(game));
  }
}

}  // namespace
}  // namespace redoubt
