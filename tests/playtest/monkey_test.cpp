#include "playtest/monkey/monkey.h"

#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "platform/memory_save_store.h"
#include "playtest/monkey/way_out.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class MonkeyTest : public GameTest {
 protected:
  // Where a monkey once gave up: the way out is to close the panels, go back to the first
  // chapter, and start. The developer panel is open over the next chapter, which is locked, so
  // that most controls lead nowhere.
  void OpenCrowdedStartScreen() {
    DataTool::getInstance().SetUnlockedLevel(GameType::Stage, GameMode::Normal, 33);
    PlayerData::Instance().ClaimDailyGift();
    PlayerData::Instance().isGm = true;
    game.Open(std::string(kTallStartScene));
    game.Run(0.3);
    for (const char* control : {"NextChapter", "GMBtn"}) {
      game.Tap(control);
      game.Run(0.3);
    }
    ASSERT_TRUE(Driver::IsShown("ChapterLock"));
    ASSERT_TRUE(Driver::IsShown("GMPanel"));
  }

  void ExpectTheMonkeyFindsAWayOut(int seed) {
    Dice dice(seed);
    MonkeyRecord record;
    Monkey monkey(game, dice, record);
    EXPECT_NO_THROW(monkey.FindWayOut());
    EXPECT_NE(Scenes::ActiveName(), kTallStartScene);
  }
};

TEST_F(MonkeyTest, FindsItsWayOutOfTheStartScreenOnALockedChapter) {
  // Out is back to the first chapter and then start: the way back must not be undone each time.
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Reboot();
    DataTool::getInstance().SetUnlockedLevel(GameType::Stage, GameMode::Normal, 10);
    PlayerData::Instance().ClaimDailyGift();
    game.Open(std::string(kTallStartScene));
    game.Run(0.3);
    game.Tap("NextChapter");
    game.Run(0.3);
    ASSERT_TRUE(Driver::IsShown("ChapterLock"));

    ExpectTheMonkeyFindsAWayOut(seed);
  }
}

TEST_F(MonkeyTest, SearchesItsWayOutOfACrowdedStartScreenWhereLuckRunsOut) {
  OpenCrowdedStartScreen();
  WayOutSearch search(game, [this] { game.Frame(1.0 / 20); });
  EXPECT_TRUE(search.Run()) << search.Report();
  EXPECT_EQ(Scenes::ActiveName(), "GameSceneNew");

  // And so does the monkey, whatever its luck.
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    game.Quit();
    game.saves().text.reset();
    game.Boot();
    OpenCrowdedStartScreen();
    ExpectTheMonkeyFindsAWayOut(seed);
  }
}

TEST_F(MonkeyTest, StillReportsAScreenWithNoWayOutAndWhatItTried) {
  PlayerData::Instance().ClaimDailyGift();
  game.Open(std::string(kTallStartScene));
  game.Run(0.3);
  // A panel over the whole screen that nothing closes, not even the back key. One of its buttons
  // opens a drawer, which only closes again.
  Object& trap = SpawnJson(game, R"({
    "stretch": [true, true], "components": {"PointerTarget": {}},
    "children": {
      "Open": {
        "extends": "Widgets/Button", "position": [0, 300],
        "components": {"Button": {"onClick": "PanelBtn.Click"}, "PanelBtn": {"panel": "Drawer"}}
      },
      "Drawer": {
        "active": false, "position": [0, -300], "size": [800, 400],
        "components": {"PointerTarget": {}},
        "children": {
          "Shut": {
            "extends": "Widgets/Button",
            "components": {"Button": {"onClick": "BackBtn.Back"}, "BackBtn": {"mThisBG": "Drawer"}}
          }
        }
      }
    }
  })");
  trap.SetName("Trap");
  trap.SetParent(&Driver::Get("Canvas"));

  Dice dice(1);
  MonkeyRecord record;
  Monkey monkey(game, dice, record);
  try {
    monkey.FindWayOut();
    ADD_FAILURE() << "found a way out";
  } catch (const Fault& fault) {
    const std::string report = fault.what();
    EXPECT_THAT(report, HasSubstr("no way out"));
    EXPECT_THAT(report, HasSubstr("tried all 2 states"));
    // Which of them came first is the monkey's luck.
    for (const char* state : {"the back key > [12]; Canvas/Trap/Open > [12];\n",
                              "the back key > [12]; Canvas/Trap/Open > [12]; "
                              "Canvas/Trap/Drawer/Shut > [12];\n"}) {
      EXPECT_THAT(report + "\n", ContainsRegex(state));
    }
    EXPECT_THAT(report, Not(HasSubstr("untried")));
  }
  EXPECT_EQ(Scenes::ActiveName(), kTallStartScene);
}

TEST_F(MonkeyTest, GivesUpOnAScreenWhoseStatesRunOnAndSaysSo) {
  PlayerData::Instance().ClaimDailyGift();
  game.Open(std::string(kTallStartScene));
  game.Run(0.3);
  // Ten drawers over the whole screen, each opened and shut by a button of its own: a thousand
  // states, far more than any menu has.
  constexpr const char* kDrawer = R"({"children": {
    "Open": {
      "extends": "Widgets/Button", "position": [0, 300], "size": [120, 120],
      "components": {"Button": {"onClick": "PanelBtn.Click"}, "PanelBtn": {"panel": "Drawer"}}
    },
    "Drawer": {
      "active": false, "position": [0, -300], "size": [120, 120],
      "children": {
        "Shut": {
          "extends": "Widgets/Button", "size": [100, 100],
          "components": {"Button": {"onClick": "BackBtn.Back"}, "BackBtn": {"mThisBG": "Drawer"}}
        }
      }
    }
  }})";
  std::string drawers;
  for (int i = 0; i < 10; ++i) drawers += Concat(i == 0 ? "" : ",", "\"", i, "\": ", kDrawer);
  Object& trap =
      SpawnJson(game, R"({"stretch": [true, true], "components": {"PointerTarget": {}}})");
  trap.SetName("Trap");
  trap.SetParent(&Driver::Get("Canvas"));
  SpawnJson(game, Concat(R"({"components": {"GridLayout": {"columns": 0, "cell": [130, 800]}},)",
                         R"("children": {)", drawers, "}}"))
      .SetParent(&trap);

  WayOutSearch search(game, [this] { game.Frame(1.0 / 20); });
  EXPECT_FALSE(search.Run());
  EXPECT_THAT(search.Report(), StartsWith("gave up after"));
  EXPECT_EQ(Scenes::ActiveName(), kTallStartScene);
}

}  // namespace
}  // namespace redoubt
