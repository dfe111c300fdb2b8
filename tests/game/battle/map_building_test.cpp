/*
 * Checks how the character rows of a MapConfig become objects on the field, and how the counts
 * beside them are shared out over the free cells. Two tests call the cell arithmetic and the
 * turret list without a battle. The others build a stage and look its objects up by template name.
 * Several then change the registered map, the stage counters or the game type and call Restart,
 * which builds again from that state, so such changes have to come first.
 */
#include <set>

#include "battle_test.h"
#include "game/battle/forces.h"

namespace redoubt {
namespace {

using Names = std::vector<std::string>;
using MapBuildingTest = BattleTest;

TEST(GridTest, APointBelongsToTheLastCellCentreBeforeIt) {
  // The point is 454 units right of the first centre, and 454 / 130 gives column 3. It is 499
  // above it, and 499 / 100 gives row 4, although the centre of row 5 is 1 unit away: the result
  // is cut off, not rounded.
  EXPECT_EQ(CreateMap::GetGirdPos({-845 + 130 * 3 + 64, -1120 + 100 * 5 - 1}), (Vec2{3, 4}));
  // A point left of and below the first centre still belongs to cell 0, not to a negative one.
  EXPECT_EQ(CreateMap::GetGirdPos({-900, -1141}), (Vec2{0, 0}));
  EXPECT_EQ(CreateMap::GetGirdPos(CreateMap::GetMapPos({13, 23})), (Vec2{13, 23}));
}

TEST(TurretsTest, EasingLeavesOutTheToughest) {
  // Writes the three counts as one string of digits, plain first and barrage last, so "310" means
  // three plain turrets, one laser turret and no barrage turret.
  const auto counts = [](int plain, int laser, int barrage, bool eased) {
    MapConfig map;
    map.paoTaiNum1 = plain;
    map.paoTaiNum2 = laser;
    map.paoTaiNum3 = barrage;
    const Names names = TurretsOf(map, eased);
    return Concat(std::ranges::count(names, "Battery"), std::ranges::count(names, "LaserBattery"),
                  std::ranges::count(names, "BarrageBattery"));
  };
  // Six turrets ease to four. The barrage turret goes first and then one of the two laser turrets,
  // which turns 321 into 310.
  EXPECT_EQ(counts(3, 2, 1, true), "310");
  EXPECT_EQ(counts(6, 0, 0, true), "400");
  EXPECT_EQ(counts(1, 1, 1, true), "110");
  // Two turrets are left as they are, even when both are of the tougher kinds.
  EXPECT_EQ(counts(0, 1, 1, true), "011");
  EXPECT_EQ(counts(3, 2, 1, false), "321");
}

TEST_F(MapBuildingTest, CellsBecomeTheirObjects) {
  Player().ChangeShopItemState(ShopItemId::Ally1, ShopItemState::Owned);
  Player().ChangeShopItemState(ShopItemId::Ally3, ShopItemState::Equipped);
  // The place of a character in its string is its column, and a single row lands on row 4, just
  // above the home rows. The doors therefore stand in columns 5 and 8.
  StartBattle(game, MapAboveHome({"BSIG 1  1"}), {.waitForCover = false});
  const std::pair<const char*, Vec2> expected[] = {{"Stone1", {1, 4}}, {"Iron1", {2, 4}},
                                                   {"Grass1", {3, 4}}, {"Door1", {5, 4}},
                                                   {"Tank1", {3, 0}},  {"Base1", {6.5, 0.5}}};
  for (const auto& [name, cell] : expected) {
    ASSERT_FALSE(Made(name).empty()) << name;
    EXPECT_EQ(Made(name)[0]->position().xy(), grid::PointOf(cell).xy()) << name;
  }
  EXPECT_EQ(Made("Brick1").size(), 1 + 8);
  // Brick, stone and iron make 3, the base's wall 8 and the base itself 1. Grass is kept in a list
  // of its own, and the doors are in neither.
  EXPECT_EQ(World().mDontMoveThings.size(), 3 + 8 + 1);
  EXPECT_EQ(World().mGrass.size(), 1);
  ASSERT_EQ(World().mMoveThings.size(), 2);
  EXPECT_EQ(World().mMoveThings[0]->tag(), Tag::Player);
  // Ally3 is equipped and comes as Friendly4. Ally1 is merely owned and stays away, which leaves
  // two movers, the player and this ally.
  EXPECT_EQ(Made("Friendly4").size(), 1);
  EXPECT_TRUE(Reported("started level2"));
}

TEST_F(MapBuildingTest, FreeCellsAreSharedOutUntilTheyRunOut) {
  MapConfig map = MapAboveHome({"..", ".."});
  // Six things are ordered for four cells in a square. Whichever cell the first ball takes, the
  // other three touch it, so neither a second ball nor a drum finds room.
  map.ciBallNum = map.boomTongNum = 3;
  StartBattle(game, map);
  EXPECT_EQ(Made("Stabball").size(), 1) << "A ball keeps its neighbours empty.";
  EXPECT_TRUE(Made("Drum1").empty());

  ASSERT_TRUE(WinStage(game));
  map = MapAboveHome({"    ......"});
  map.paoTaiNum1 = 5;
  UseMap(2, map);
  Restart();
  EXPECT_EQ(Made("Battery").size(), 2) << "None in the base's columns.";
  // Turrets count as enemies, but by the 2 that were built and not by the 5 that the map orders.
  EXPECT_EQ(Player().mAmyNum, 2);
}

TEST_F(MapBuildingTest, BricksAboveHomeHideItemsAndOneOfThemCoins) {
  MapConfig map = MapAboveHome({"BBBBB", "BBBB"});
  map.goldNum = 1;
  StartBattle(game, map);
  std::set<int> seen;
  for (int build = 0; build < 80; ++build) {
    std::multiset<int> items;
    int coin_bricks = 0;
    for (const ObstaclesData* block : Driver::All<ObstaclesData>()) {
      coin_bricks += block->mType == ObstacleType::CoinBrick;
      if (block->mItem < 0) continue;
      // Two rows stack up from row 4, so the first string is row 5. Its five bricks hold all the
      // items, and the row below hides none.
      EXPECT_EQ(CreateMap::GetGirdPos(block->object().position()).y, 5);
      items.insert(block->mItem);
    }
    ASSERT_EQ(coin_bricks, 1);
    ASSERT_EQ(items.size(), 5);
    // Item 3 takes three of the five places, so a build shows at most two other kinds. That is why
    // it takes many builds to see them all.
    ASSERT_EQ(items.count(3), 3);
    seen.insert(items.begin(), items.end());
    Restart();
  }
  EXPECT_EQ(seen.size(), Director().ItemPrefabs.size());
}

TEST_F(MapBuildingTest, ABossStageTakesItsCellsFromABossLayoutAndItsCountsFromItself) {
  MapConfig layout = MapAboveHome({"I..", ""});
  layout.boomTongNum = 2;
  // All three ids get the same layout, so the result does not depend on which of them the stage
  // picks.
  for (int id : {101, 102, 103}) UseMap(id, layout);
  MapConfig map = MapAboveHome({"S"});
  map.bossId = 1;
  map.boomTongNum = 1;
  StartBattle(game, map);
  EXPECT_EQ(Made("Iron1").size(), 1);
  EXPECT_EQ(Made("Drum1").size(), 1);
  EXPECT_TRUE(Made("Stone1").empty());
}

TEST_F(MapBuildingTest, TheFirstMapWelcomesANewPlayerWithThreeItemsAndTheGuide) {
  UseMap(1, DrawMap());
  game.Open("GameSceneNew");
  for (const char* item : {"Item13", "Item5", "Item15"}) EXPECT_EQ(Made(item).size(), 1) << item;
  ASSERT_TRUE(game.RunUntil([] { return Director().mGuildNode->active(); }));
  // The flag is already cleared while the guide is still open, before the Back key closes it.
  EXPECT_FALSE(Player().bNeedGuild);

  game.TapKey(Key::Back);
  Restart();
  EXPECT_EQ(Director().mItemsBG->children().size(), 1);
}

TEST_F(MapBuildingTest, BadDataIsLoggedAndLeftOut) {
  // Doors work in pairs. Three cells marked 1 make no pair, so none of them is built, while the
  // two cells marked 2 do.
  StartBattle(game, MapAboveHome({"1 1 1  2  2"}));
  EXPECT_EQ(game.TakeErrors().size(), 3);
  EXPECT_TRUE(Made("Door1").empty());
  EXPECT_EQ(Made("Door2").size(), 2);

  // A third chapter has neither a backdrop nor maps.
  Director().mNowBarrier = 2;
  // Both counters start at 0 and a chapter takes up 50 ids, which gives 2 * 50 + 3 + 1 = 104, the
  // id in the log.
  Director().mNowLayer = 3;
  Restart();
  EXPECT_EQ(std::ranges::count(game.log(), "mapconfig not found!!104"), 1);
  EXPECT_EQ(Made("Foundry").size(), 1);
  EXPECT_TRUE(Made("Outpost").empty());
}

TEST_F(MapBuildingTest, AMapWithABoxIsABoxStageOnlyInAnArcadeRun) {
  MapConfig map = MapAboveHome({"S"});
  map.boxId = 1;
  StartBattle(game, map, {.type = GameType::Arcade});
  EXPECT_TRUE(Director().mEnterBG->active());
  EXPECT_EQ(World().mDontMoveThings.size(), 1 + 8 + 1);
  EXPECT_EQ(Player().InGame, 2);

  // A box that was shot to pieces is whole in the next box stage.
  ASSERT_EQ(Made("PropBox").size(), 1);
  Made("PropBox")[0]->Require<ObstaclesData>().mHitTime = 0;
  game.Frame();
  Restart();
  game.Frames(2);
  EXPECT_EQ(Made("PropBox").size(), 1);

  // The map keeps its boxId. Only the kind of run changes, and the same map now builds its stone
  // and no box.
  Player().gameType = GameType::Stage;
  Restart();
  EXPECT_TRUE(Made("PropBox").empty());
  EXPECT_EQ(Made("Stone1").size(), 1);
}

}  // namespace
}  // namespace redoubt
