#include "playtest/monkey/monkey.h"

#include "engine/scene/scenes.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class MonkeyTest : public GameTest {};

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

    Dice dice(seed);
    MonkeyRecord record;
    Monkey monkey(game, dice, record);
    EXPECT_NO_THROW(monkey.FindWayOut());
    EXPECT_NE(Scenes::ActiveName(), kTallStartScene);
  }
}

}  // namespace
}  // namespace redoubt
