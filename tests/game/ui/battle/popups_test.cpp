/*
 * Plays a battle through the test driver and checks the dialogs that come up over it: what they do
 * to game time, where their buttons lead and what they pay. The plain tests pause or wait for the
 * guide and read the time scale on both sides of a tap. The PropPanel tests fire at a box on an
 * arcade map to bring its panel up, then close it, or take the video offer and look at the coins
 * and items left on the field.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "game/player/pickups/coin.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using BattlePopups = GameTest;

TEST_F(BattlePopups, PauseShowsTheMinesAndResumesAtTheClick) {
  StartBattle(game);
  game.Tap("PauseBtn");
  game.Run(0.3);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Driver::IsShown("Mines"));
  PlayerRecord().SetDiLeiCount(3);
  // One frame has to be enough for the display to follow the new count, though game time stands
  // still.
  game.Frame();
  EXPECT_TRUE(Driver::IsShown("Mines"));
  EXPECT_EQ(Driver::Get("Mines/Count").Require<Text>().text, "3");

  game.Tap("Continue");
  EXPECT_EQ(Time::Scale(), 1);
  game.Run(1);
  EXPECT_FALSE(Driver::IsShown("PausePanel"));
}

TEST_F(BattlePopups, ExitOnThePausePanelGivesTheRunUp) {
  StartBattle(game, DrawMap(), {.type = GameType::Arcade});
  game.Tap("PauseBtn");
  game.Run(0.3);
  game.Tap("PausePanel/Window/Exit");
  game.Run(1);
  EXPECT_EQ(Scenes::ActiveName(), kTallStartScene);
  EXPECT_FALSE(PlayerData::Instance().IsInGame);
}

TEST_F(BattlePopups, TheGuideHoldsTheFirstBattleUntilItIsConfirmed) {
  StartBattle(game, DrawMap(), {.waitForCover = false});
  PlayerData::Instance().SetNeedGuild(true);
  ASSERT_TRUE(game.RunUntil([] { return Driver::IsShown("GuidePopup"); }));
  game.Run(0.3);
  EXPECT_EQ(Time::Scale(), 0);
  game.Tap("GuidePopup/Window/Confirm");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Driver::IsShown("GuidePopup"));
}

class PropPanel : public GameTest {
 protected:
  void SetUp() override {
    MapConfig map = DrawMap();
    map.boxId = 1;
    StartBattle(game, map, {.type = GameType::Arcade});
    PlacePlayer({6.5F, 6});
  }

  bool OpensByAShot() {
    game.TapKey(Key::Space);
    game.Run(2);
    return Driver::IsShown("PropPanel");
  }

  // The caller passes the place in, because the box may be gone by the time the video has paid.
  void ExpectAVideoPaysAround(Vec2 box) {
    game.Tap("PropPanel/Window/ForVideo");
    ASSERT_TRUE(game.RunUntil([] { return !Driver::IsShown("PropPanel"); }));
    EXPECT_FALSE(Driver::IsShown("PropBox(Clone)"));
    int coins = 0;
    for (const CoinMove* coin : Driver::All<CoinMove>()) {
      if (coin->mAddMoney != 2) continue;  // The box gave it when it was hit.
      ++coins;
      // Half of 600 lies on either side of the box, so one at x = 100 admits coins from -200 to
      // 400.
      EXPECT_TRUE(Rect::Around(box, {600, 600}).Contains({coin->mPosX, coin->mPosY}));
    }
    EXPECT_GE(coins, 20);
    EXPECT_LE(coins, 50);
    // Items on the same spot share one entry, so three items on two spots would give 2 and fail.
    std::set<std::pair<float, float>> places;
    for (const Object* item : Director().mItemsBG->children()) {
      places.emplace(item->position().x, item->position().y);
    }
    EXPECT_EQ(places.size(), 3U);
  }
};

TEST_F(PropPanel, EveryWayOfClosingItReArmsTheBoxUntilAVideoPays) {
  ASSERT_TRUE(OpensByAShot());
  game.Tap("PropPanel/Window/Close");
  EXPECT_FALSE(Driver::IsShown("PropPanel"));
  ASSERT_TRUE(OpensByAShot());
  game.TapKey(Key::Back);
  EXPECT_FALSE(Driver::IsShown("PropPanel"));
  ASSERT_TRUE(OpensByAShot());
  ExpectAVideoPaysAround(Driver::Get("PropBox(Clone)").position().xy());
}

TEST_F(PropPanel, PaysWhereTheBoxStoodIfThatIsShotToPiecesMeanwhile) {
  ASSERT_TRUE(OpensByAShot());
  Object& box = Driver::Get("PropBox(Clone)");
  const Vec2 place = box.position().xy();
  // The panel does not hold the battle up: shells go on hitting the box behind it.
  game.KeyDown(Key::Space);
  ASSERT_TRUE(game.RunUntil([&] { return !box.active(); }, 60));
  game.KeyUp(Key::Space);
  ExpectAVideoPaysAround(place);
}

}  // namespace
}  // namespace redoubt
