/*
 * Lets the tank pick up items and checks their effect on its record, the allies and the wall of
 * the base. Take lays an item under the tank and returns once it is gone, so timings start at the
 * pickup. NextStage then shows which effects last beyond the stage. Talents are set before
 * StartBattle.
 */
#include <functional>

#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/player/pickups/item.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

class ItemTest : public FieldTest {
 protected:
  void Take(int index) {
    PlacePlayer({6, 12});
    const Ref<Object> item = &PlaceItem(index, {6, 12});
    // The Ref turns false when the item is destroyed, which is the sign that it was taken.
    ASSERT_TRUE(game.RunUntil([&] { return !item; }, 0.6));
  }

  static bool WallsAre(ObstacleType type) {
    // Looks at the first brick alone, as a sample of the whole wall.
    return Director().mBaseBrick.front()->Require<ObstaclesData>().mType == type;
  }
};

TEST_F(ItemTest, EachOfTheSixteenChangesTheBattleAndTheUpgradesCarryOver) {
  struct Row {
    int index;
    bool carriesOver;
    std::function<bool()> holds;
  };
  // The order matters, since the effects build up in one battle. Item 1 is checked with >= 2
  // because item 2 raises the damage to 3, which is what the next stage starts with.
  const Row rows[] = {
      {0, false, [] { return PlayerData::Instance().bPause; }},
      {1, true, [] { return PlayerRecord().mDamage >= 2; }},
      {2, true, [] { return PlayerRecord().mDamage == 3; }},
      {3, true, [] { return PlayerRecord().iWineCount == 1; }},
      {4, true, [] { return PlayerRecord().bFireBullte; }},
      {5, false, [] { return Count("Friendly1") == 1; }},
      {6, false, [] { return WallsAre(ObstacleType::Stone); }},
      {7, false, [] { return PlayerRecord().protectorObject->active(); }},
      {8, true, [] { return PlayerRecord().bCanRelive == 1; }},
      {9, false, [] { return Count("Friendly2") == 1; }},
      {10, false, [] { return Count("Friendly3") == 1; }},
      {11, false, [] { return WallsAre(ObstacleType::Iron); }},
      {12, true, [] { return PlayerRecord().bAutoFire; }},
      {13, true, [] { return PlayerRecord().bSpeedUpBullet; }},
      {14, true, [] { return PlayerRecord().roationBullet->active(); }},
      {15, true, [] { return PlayerRecord().bYueyaBullet; }},
  };
  StartBattle(game);
  // A run begins with a free charge. Without this reset, the check of item 8 would already hold
  // before the item is taken.
  PlayerRecord().bCanRelive = 0;
  for (const Row& row : rows) {
    EXPECT_FALSE(row.holds()) << "before item " << row.index;
    Take(row.index);
    EXPECT_TRUE(row.holds()) << "after item " << row.index;
  }
  // The two counts add up to the sixteen items: one of them has a sound of its own.
  EXPECT_EQ(game.TimesPlayed("吃到道具"), 15);
  EXPECT_EQ(game.TimesPlayed("加命道具音效"), 1);

  NextStage();
  for (const Row& row : rows) {
    if (!row.carriesOver) continue;
    EXPECT_TRUE(row.holds()) << "in the next stage, item " << row.index;
  }
}

TEST_F(ItemTest, TalentsLengthenTheTimedOnes) {
  PlayerData& player = PlayerData::Instance();
  player.SetTalentLevel(TalentId::FreezeTime, 1);
  player.SetTalentLevel(TalentId::ShieldTime, 2);
  player.SetTalentLevel(TalentId::WallTime, 3);
  StartBattle(game);
  // Brackets the end of an effect to within a tenth of a second: for 6 s it must hold at 5.9 s and
  // be over at 6.1 s.
  const auto lasts = [this](int index, double seconds, const std::function<bool()>& holds) {
    Take(index);
    game.Run(seconds - 0.1);
    EXPECT_TRUE(holds()) << index;
    game.Run(0.2);
    EXPECT_FALSE(holds()) << index;
  };
  lasts(0, 6, [&] { return player.bPause; });
  lasts(7, 10, [] { return PlayerRecord().IsWudi(); });
  lasts(11, 23, [] { return WallsAre(ObstacleType::Iron); });
}

TEST_F(ItemTest, NoneTakesAnythingAway) {
  StartBattle(game);
  PlayerRecord().bCanRelive = 2;
  // Item 1 comes after the stronger item 2 and must not lower the level, and item 8 must not cut
  // two charges down to one.
  for (const int index : {2, 1, 8}) Take(index);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level2);
  EXPECT_EQ(PlayerRecord().bCanRelive, 2);
}

TEST_F(ItemTest, OneUnderTheTankAtTheWinLeavesWhatItCarriesOver) {
  StartBattle(game);
  PlayerRecord().SetDiLeiCount(5);
  PlacePlayer({6, 12});
  PlaceItem(3, {6, 12});
  // The win follows with no frame in between, so the item has not been taken yet. Taking it with
  // no mines in stock leaves a count of 1; here the 5 must survive.
  Director().Win();
  game.Run(1);
  NextStage();
  EXPECT_EQ(PlayerRecord().iWineCount, 5);
}

TEST_F(ItemTest, AFreezeAndAWallUpgradeEndWithTheirStage) {
  StartBattle(game);
  Take(0);
  Take(11);
  NextStage();
  EXPECT_FALSE(PlayerData::Instance().bPause);
  // Rebuilding the base shows which type its wall now has: an upgrade still in force would not
  // give BaseWall.
  Director().mPlayerBase->Require<BaseData>().Reborn();
  EXPECT_TRUE(WallsAre(ObstacleType::BaseWall));
}

}  // namespace
}  // namespace redoubt
