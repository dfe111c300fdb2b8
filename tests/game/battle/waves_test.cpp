/*
 * Follows the enemies of a stage from the list that TanksOf draws up to their landing, the arrival
 * of the boss and the opening of the exit. Two tests call TanksOf on its own. The others start a
 * stage and step the game's time until something has happened, then check the clock or the number
 * of enemies. An order and the landing of its tank are a second apart, and the last two tests
 * leave the stage with such things pending, to see that none turns up in the next.
 */
#include "battle_test.h"
#include "engine/system/time.h"
#include "game/battle/forces.h"
#include "game/bosses/boss_data.h"
#include "game/enemies/turrets/turret_data.h"

namespace redoubt {
namespace {

using Names = std::vector<std::string>;
using WavesTest = BattleTest;

TEST_F(WavesTest, EasingLeavesOutTheHeaviestFirstAndSpecialTanksLast) {
  MapConfig map;
  EXPECT_EQ(TanksOf(map, true), Names{});
  map.teshuTanks.Add(8, 1);
  EXPECT_EQ(TanksOf(map, true), Names{});
  map.teshuTanks.Add(2, 1);
  EXPECT_EQ(TanksOf(map, true), Names{"JumpLightTank"});
  map.lightTankNum = map.hardTankNum = 1;
  EXPECT_EQ(TanksOf(map, true), (Names{"BlueLightTank", "JiguangHeavyTank", "JumpLightTank"}));

  // The map already holds one hard tank and two special ones, hence total - 3 light ones. Easing
  // drops 1 of 7, 2 of 8, 2 of 12 and 3 of 13.
  for (const auto& [total, left] : {std::pair{7, 6}, {8, 6}, {12, 10}, {13, 10}}) {
    map.lightTankNum = total - 3;
    EXPECT_EQ(TanksOf(map, true).size(), left);
    EXPECT_EQ(TanksOf(map, false).size(), total);
  }
}

TEST_F(WavesTest, AnUnknownSpecialKindIsLoggedAndSkipped) {
  MapConfig map;
  // The unknown kind is added ahead of the known one, to show that the list goes on after the
  // error.
  map.teshuTanks.Add(9, 1);
  map.teshuTanks.Add(2, 1);
  EXPECT_EQ(TanksOf(map, false), Names{"JumpLightTank"});
  EXPECT_EQ(game.TakeErrors().size(), 1);
}

TEST_F(WavesTest, FiveComeAtOnceAndTheOthersOneByOne) {
  MapConfig map = MapWithSpawnCells();
  map.lightTankNum = 7;
  StartBattle(game, map, {.waitForCover = false});
  const double start = Time::Game();
  const auto time_until = [&](const std::function<bool()>& done) {
    // The pause is set again before every look, which keeps the tanks that have landed where they
    // are for the comparison of places below. The result is the time since the start of the stage,
    // so the expected values add up from one line to the next.
    game.RunUntil([&] { return Player().bPause = true, done(); });
    return Time::Game() - start;
  };
  constexpr double kFewFrames = 0.1;
  EXPECT_NEAR(time_until([] { return !Director().mLoading->active(); }), 1.1, kFewFrames);
  EXPECT_NEAR(time_until([] { return Player().mAmyNum > 0; }), 2.1, kFewFrames);
  EXPECT_EQ(Player().mAmyNum, 5);
  EXPECT_NEAR(time_until([] { return Player().mAmyNum == 6; }), 6.1, kFewFrames);
  // bAllInit tells that the last order is out, not that its tank is there: the seventh lands a
  // second later, at 8.1.
  EXPECT_NEAR(time_until([] { return Director().bAllInit; }), 7.1, kFewFrames);
  EXPECT_NEAR(time_until([] { return Player().mAmyNum == 7; }), 8.1, kFewFrames);

  const std::vector<Object*> tanks = Made("BlueLightTank");
  for (const Object* tank : tanks) {
    EXPECT_EQ(std::ranges::count(tanks, tank->position(), &Object::position), 1);
  }
}

TEST_F(WavesTest, TheBossComesEvenWhenTheSpawnCellsRunOutAndEasingWeakensIt) {
  for (int id : {101, 102, 103}) UseMap(id, MapAboveHome({"E  E", "", "", "."}));
  MapConfig map = DrawMap();
  map.noralTankNum = 9;
  map.paoTaiNum1 = map.bossId = 1;
  StartBattle(game, map, {.mode = GameMode::Normal});
  ASSERT_TRUE(game.RunUntil([] { return !Made("Boss1").empty(); }));
  // The layout has two spawn cells and one free cell, so only two of the nine tanks come, with one
  // turret and the boss.
  EXPECT_EQ(Player().mAmyNum, 2 + 1 + 1);
  const auto& boss = Made("Boss1")[0]->Require<AmyBossData>();
  EXPECT_FLOAT_EQ(boss.mHp, boss.mMaxHp * 0.7F);
  EXPECT_EQ(Driver::All<AmyBatterysData>().at(0)->mHp, 2);
  game.Frames(2);
  EXPECT_EQ(game.platform().loopingSound(), "Audio/bgm_boss2");
}

// On these shipped stages all orders go out in one frame, and the field stays empty for a second.
TEST_F(WavesTest, TheExitStaysShutUntilTheLastOrderedTankOrBossHasLanded) {
  for (const auto& [map_id, mode] :
       {std::pair{1, GameMode::Normal}, {20, GameMode::Normal}, {10, GameMode::Hard}}) {
    SCOPED_TRACE(map_id);
    StartStage(game, {.mapId = map_id, .mode = mode, .waitForCover = false});
    bool opened = false;
    game.RunUntil(
        [&] {
          opened |= Director().mEnterBG->active();
          // Returning false lets the full 3 seconds pass, while |= keeps even a single frame with
          // an open exit.
          return false;
        },
        3);
    EXPECT_FALSE(opened);
    EXPECT_GT(Player().mAmyNum, 0);
    EXPECT_TRUE(WinStage(game));
  }
}

TEST_F(WavesTest, AWinWithATankOnItsWayDoesNotSpoilTheNextStage) {
  MapConfig map = MapWithSpawnCells();
  map.lightTankNum = 1;
  UseMap(3, DrawMap());
  StartBattle(game, map);
  for (const double wait : {0.0, 2.0}) {
    ASSERT_TRUE(game.RunUntil([] { return Director().bAllInit; }));
    // The order is out but the tank needs another second. In the first round the stage is left
    // before it lands, in the second it lands after the win and is counted.
    Director().Win();
    game.Run(wait);
    EXPECT_EQ(Player().mAmyNum, wait > 0 ? 1 : 0);
    Next();
    game.Run(3);
    EXPECT_EQ(Player().mAmyNum, 0);
    EXPECT_TRUE(Director().mEnterBG->active());
    // Next has moved on by one layer, so this goes back to the map with the tank for the other
    // round.
    --Director().mNowLayer;
    Restart();
  }
}

TEST_F(WavesTest, ARebuildCallsOffTheStrikesAndTheStormOfTheLastBuild) {
  MapConfig map = MapAboveHome({"BBBBBBBB", ""});
  map.StomeNum = 1;
  UseMap(3, DrawMap());
  StartBattle(game, map);
  Director().CreatDaodan();
  Director().CreateDaoDanSkill();
  ASSERT_TRUE(WinStage(game));
  Next();
  // Five seconds are enough for the pending strike, the lanes and the storm to show up, had they
  // been left running.
  EXPECT_FALSE(game.RunUntil(
      [] {
        return !Made("TankDaoDan").empty() || !Made("Boss6DaoDan").empty() ||
               !Made("ElectroTornado").empty();
      },
      5));
}

}  // namespace
}  // namespace redoubt
