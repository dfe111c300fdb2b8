#include <algorithm>
#include <set>

#include "engine/contact/trigger.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/hazards/lane_missile.h"
#include "game/battle/hazards/missile.h"
#include "game/player/allies/ally_data.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using StrikeTest = FieldTest;

TEST_F(StrikeTest, TheMissileTankBringsDownTwoMissilesWhereThePlayerWas) {
  StartBattle(game);
  Object& launcher = Pin(PlaceEnemy("daodanMiddleTank", {12, 22}));
  PlayerRecord().SetShape(TankShape::Level2);
  PlacePlayer({3, 10});
  ASSERT_TRUE(game.RunUntil([] { return Count("Yujin") == 1; }, 20));
  launcher.Require<AmyTanksData>().mHp = 0;
  EXPECT_EQ(Driver::Get("Yujin(Clone)").position().xy(), grid::PointOf({3, 10}).xy());

  PlacePlayer({9, 10});
  auto& ally = Pin(PlaceAlly("Friendly1", {3, 10})).Require<FriendlyData>();
  ally.mHp = 2;
  ASSERT_TRUE(game.RunUntil([this] { return game.TimesPlayed("导弹爆炸") == 1; }, 3));
  EXPECT_EQ(ally.mHp, 1);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level2);

  game.Run(4);
  EXPECT_EQ(game.TimesPlayed("导弹爆炸"), 2);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level1);
  EXPECT_EQ(Count("Yujin") + Count("TankDaoDan"), 0);
}

TEST_F(StrikeTest, AShieldHoldsAgainstAStrikeButNotAgainstALaneMissile) {
  StartBattle(game);
  PlacePlayer({3, 10});
  PlayerRecord().SetShape(TankShape::Level1);
  PlayerRecord().SetProtectorZhao(true, 60);
  Director().CreatDaodan();
  game.Run(6);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level1);

  SpawnPooled("BossBullet/Boss6DaoDan", grid::PointOf({3, 20}), Director().mAmyTankBG);
  game.Run(1);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level0);
  EXPECT_EQ(Count("Boss6DaoDan"), 0);
}

TEST_F(StrikeTest, FiveLanesAreWarnedOfAndThenSweptOnThePlayersSide) {
  StartBattle(game);
  for (const auto& [column, left_out] : {std::pair{7.0F, 12.5F}, {8.0F, 0.5F}}) {
    PlacePlayer({column, 10});
    PlayerMover().Require<Trigger>().SetEnabled(false);
    Director().CreateDaoDanSkill();
    game.Run(1.9);
    std::set<std::pair<float, float>> warned, swept;  // The middle and the width of each.
    for (const Object* object : Driver::ShownObjects()) {
      if (object->name() != "Warning6(Clone)") continue;
      warned.emplace(object->position().x, object->Require<SpriteView>().Bounds().size().x);
      EXPECT_NE(object->position().x, grid::PointOf({left_out, 0}).x);
    }
    game.Run(0.2);
    for (const auto* missile : Driver::All<Boss6DaoDan>()) {
      swept.emplace(missile->object().position().x, missile->Require<Trigger>().size.x);
    }
    EXPECT_EQ(warned.size(), 5U);
    EXPECT_EQ(swept, warned);
    game.Run(4);
    EXPECT_EQ(Count("Warning6") + Count("Boss6DaoDan"), 0);
  }
}

}  // namespace
}  // namespace redoubt
