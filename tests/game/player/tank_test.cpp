/*
 * Drives the player's tank through a running battle with key input or a set direction, and checks
 * where it stops, what it hides in or rams, and how it looks. Heights grow upwards, so the top
 * edge has a positive y and the bottom edge a negative one. Several tests set bPause, which keeps
 * enemies where they were placed while the player can still drive. Positions are read from the
 * live object each time, so a value needed later has to be copied first.
 */
#include <gtest/gtest.h>

#include "engine/draw/sprite_view.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using PlayerTank = GameTest;

Vec2 TankPoint() { return Director().mPlayerTank->position().xy(); }

// The sprite of the one picture of the tank that is shown.
const Sprite* ShownPicture() {
  // An EXPECT is used because ASSERT cannot stand in a function that returns a value. The result
  // is null if no picture is shown, and the first one if there are several.
  std::vector<const Sprite*> shown;
  for (const Object* child : Director().mPlayerTank->Find("Sprites")->children()) {
    if (child->active()) shown.push_back(child->Require<SpriteView>().sprite);
  }
  EXPECT_EQ(shown.size(), 1U);
  return shown.empty() ? nullptr : shown.front();
}

TEST_F(PlayerTank, StopsAtStoneAndAtTheEdges) {
  StartBattle(game, DrawMap({"  SSS", "", "", "", "", "", ""}));
  // The lower face of the stone is half a block, 46.5, below its centre. The gap is then measured
  // from the top edge of the tank, not from its middle.
  const float stone_face = grid::PointOf({3, 6}).y - 93 / 2.0F;
  Drive(game, MoveDir::Up, 2);
  const float gap = stone_face - (TankPoint().y + PlayerMover().mTankHeight / 2);
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 12);

  Drive(game, MoveDir::Left, 2);
  EXPECT_NEAR(TankPoint().x, -871, 6);
  Drive(game, MoveDir::Down, 2);
  EXPECT_NEAR(TankPoint().y, -1135, 6);
}

// On the first stage all tanks are ordered at once, and for a second none is counted.
TEST_F(PlayerTank, TheTopOpensOnlyWithTheExit) {
  StartStage(game, {.mapId = 1, .mode = GameMode::Normal, .waitForCover = false});
  ASSERT_TRUE(game.RunUntil([] { return Director().bAllInit; }));
  ASSERT_EQ(PlayerData::Instance().mAmyNum, 0);
  PlacePlayer({3, 20});  // A free lane to the top.
  Drive(game, MoveDir::Up, 0.9);
  // This guards the premise of the test: with enemies already counted, a closed top would prove
  // nothing about the second before the count.
  EXPECT_EQ(PlayerData::Instance().mAmyNum, 0) << "The tanks landed too early for the test.";
  EXPECT_FALSE(Director().mEnterBG->active());
  EXPECT_NEAR(TankPoint().y, 1135, 6);

  ASSERT_TRUE(game.RunUntil([] { return PlayerData::Instance().mAmyNum > 0; }));
  // The kill is repeated at each poll, so tanks that land a little later are caught as well.
  ASSERT_TRUE(game.RunUntil([] { return KillEnemies(), Director().mEnterBG->active(); }, 1));
  Drive(game, MoveDir::Up, 0.6);
  EXPECT_TRUE(Director().isWin);
}

TEST_F(PlayerTank, TheTopClosesWithTheExitAndNeverTrapsTheTank) {
  StartBattle(game);
  ASSERT_TRUE(Director().mEnterBG->active());
  // Without enemies the exit is open from the start, so the tank can climb past 1180, whereas a
  // closed top stops it near 1135.
  PlacePlayer({3, 21});
  game.KeyDown(Key::Up);
  ASSERT_TRUE(game.RunUntil([] { return TankPoint().y > 1180; }, 1));
  // The key is released before the enemy arrives, so the tank waits beyond the edge without having
  // won.
  game.KeyUp(Key::Up);
  PlayerData::Instance().bPause = true;
  PlaceEnemy("GreenNormalTank", {10, 5});
  game.Frame();
  EXPECT_FALSE(Director().mEnterBG->active());
  const float beyond = TankPoint().y;
  Drive(game, MoveDir::Up, 0.5);
  // Not a single step up is allowed once the exit has closed, but the way down must stay free or
  // the tank would be stuck there.
  EXPECT_EQ(TankPoint().y, beyond);
  Drive(game, MoveDir::Down, 1);
  EXPECT_LT(TankPoint().y, 1000);
  EXPECT_FALSE(Director().isWin);
}

TEST_F(PlayerTank, IsBlockedByAnotherTank) {
  StartBattle(game);
  const Object& enemy = PlaceEnemy("GreenNormalTank", {3, 6});
  PlayerData::Instance().bPause = true;
  Drive(game, MoveDir::Up, 2);
  // The tank's centre must stay at least half its height below the enemy's centre, and less than
  // 200 below it, which shows that it did get there.
  EXPECT_LT(TankPoint().y, enemy.position().y - PlayerMover().mTankHeight / 2);
  EXPECT_GT(TankPoint().y, enemy.position().y - 200);
}

TEST_F(PlayerTank, HidesOnlyWellInsideGrass) {
  StartBattle(game, DrawMap({"GGG", "GGG", "GGG", "", "", "", ""}));
  // The hidden case comes first, so the other two also show that the flag is cleared again.
  for (const auto& [column, hidden] : {std::pair(1.0F, true), {2.9F, false}, {5.0F, false}}) {
    PlacePlayer({column, 5});
    game.Frames(2);
    EXPECT_EQ(PlayerMover().mIsInvisible, hidden) << column;
  }
}

TEST_F(PlayerTank, RamsBricksAheadInEveryDirectionFasterAtHigherLevels) {
  StartBattle(game);
  const struct {
    MoveDir dir;
    Vec2 brick;
    TankShape level;
    double seconds;
  } cases[] = {{MoveDir::Up, {6, 14}, TankShape::Level0, 0.5},
               {MoveDir::Down, {6, 10}, TankShape::Level1, 0.35},
               {MoveDir::Left, {4, 12}, TankShape::Level2, 0.2},
               {MoveDir::Right, {8, 12}, TankShape::Level0, 0.5}};
  // Timing starts when mHp first reads 1. At Level0 the brick must still stand 0.45 s later and be
  // gone at 0.55 s; at Level2 the limits are 0.15 s and 0.25 s.
  for (const auto& ram : cases) {
    PlacePlayer({6, 12});
    PlayerRecord().SetShape(ram.level);
    ObstaclesData& brick = PlaceBlock("Brick1", ram.brick);
    PlayerMover().iMoveDir = ram.dir;
    ASSERT_TRUE(game.RunUntil([&] { return brick.mHp == 1; }, 1));
    game.Run(ram.seconds - 0.05);
    EXPECT_GT(brick.mHp, 0);
    game.Run(0.1);
    EXPECT_FALSE(brick.object().active());
  }
}

TEST_F(PlayerTank, EachLevelHasItsOwnLookAndKeepsTheFacing) {
  StartBattle(game);
  Drive(game, MoveDir::Left, 0.1);
  std::vector<const Sprite*> looks;
  using enum TankShape;
  // The levels go up and down again, so a picture must also return when a level is lost. Sprites
  // are compared by address.
  for (const TankShape level : {Level0, Level1, Level2, Level1, Level0}) {
    PlayerRecord().SetShape(level);
    game.Frame();
    looks.push_back(ShownPicture());
    EXPECT_EQ(PlayerMover().Facing(), DirCode::Left);
  }
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_NE(looks[1], looks[2]);
  EXPECT_NE(looks[2], looks[0]);
  EXPECT_EQ(looks[3], looks[1]);
  EXPECT_EQ(looks[4], looks[0]);
}

TEST_F(PlayerTank, TreadsRollOnlyWhileItMoves) {
  StartBattle(game);
  const auto changes_frame = [this] {
    const auto frame = [] { return PlayerMover().mNowSprite->Require<SpriteView>().frame; };
    // The starting frame is captured once, when the lambda is made, and each poll compares the
    // present frame with it.
    return game.RunUntil([&, first = frame()] { return frame() != first; }, 0.2);
  };
  game.KeyDown(Key::Up);
  EXPECT_TRUE(changes_frame());
  game.KeyUp(Key::Up);
  game.Run(0.2);
  EXPECT_FALSE(changes_frame());
}

TEST_F(PlayerTank, DrivesOutFromUnderABossThatArrivesOnItButNotBackIn) {
  StartBattle(game);
  PlayerData::Instance().bPause = true;
  PlacePlayer({6, 12});
  // This is a copy of the boss's box, valid for both drives only because bPause keeps the boss in
  // place.
  const Box boss = PlaceBoss(1, {6, 12.5F}).Require<Mover>().box();
  Drive(game, MoveDir::Down, 0.5);
  EXPECT_FALSE(boss.Overlaps(PlayerMover().box()));
  Drive(game, MoveDir::Up, 0.5);
  EXPECT_FALSE(boss.Overlaps(PlayerMover().box()));
  EXPECT_LT(TankPoint().y, boss.centre.y);
}

}  // namespace
}  // namespace redoubt
