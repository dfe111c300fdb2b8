/*
 * Sends both kinds of missile into a running battle: strikes on the place where the player stood,
 * and missiles that sweep whole lanes. The strike tests read the result from the player's tank
 * shape, an ally's health and the count of explosion sounds. The lane tests collect the warnings
 * first and then match the missiles to them by position. They switch off the player's trigger, so
 * that the missiles pass without touching the tank.
 */
#include <algorithm>
#include <set>

#include "engine/contact/trigger.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/hazards/lane_missile.h"
#include "game/battle/hazards/missile.h"
#include "game/player/allies/ally_data.h"
#include "platform/headless_platform.h"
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
  // With its health at 0 the launcher is out of the way once the first mark is down, so both
  // explosions counted below come from one order.
  launcher.Require<AmyTanksData>().mHp = 0;
  EXPECT_EQ(Driver::Get("Yujin(Clone)").position().xy(), grid::PointOf({3, 10}).xy());

  // The player and an ally change places under the first missile. It must hit the marked cell,
  // which costs the ally 1 of its 2 health, while the player in column 9 keeps Level2.
  PlacePlayer({9, 10});
  auto& ally = Pin(PlaceAlly("Friendly1", {3, 10})).Require<FriendlyData>();
  ally.mHp = 2;
  ASSERT_TRUE(game.RunUntil([this] { return game.TimesPlayed("导弹爆炸") == 1; }, 3));
  EXPECT_EQ(ally.mHp, 1);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level2);

  game.Run(4);
  EXPECT_EQ(game.TimesPlayed("导弹爆炸"), 2);
  // The second missile finds the player in column 9, so Level2 drops by one to Level1.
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

  // Starts ten rows above the player in the same column. The shield was set for 60 seconds and is
  // still up, yet the tank falls from Level1 to Level0.
  SpawnPooled("BossBullet/Boss6DaoDan", grid::PointOf({3, 20}), Director().mAmyTankBG);
  game.Run(1);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level0);
  EXPECT_EQ(Count("Boss6DaoDan"), 0);
}

TEST_F(StrikeTest, FiveLanesAreWarnedOfAndThenSweptOnThePlayersSide) {
  StartBattle(game);
  // The side changes between columns 7 and 8: from column 7 the lane centred on 12.5 is spared,
  // from column 8 the one centred on 0.5.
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
    // A set merges equal pairs, so five entries mean five different lanes.
    EXPECT_EQ(warned.size(), 5U);
    EXPECT_EQ(swept, warned);
    game.Run(4);
    EXPECT_EQ(Count("Warning6") + Count("Boss6DaoDan"), 0);
  }
}

TEST_F(StrikeTest, ALanesWarningStaysUntilItsMissileHasComeIntoView) {
  StartBattle(game);
  PlacePlayer({3, 10});
  PlayerMover().Require<Trigger>().SetEnabled(false);
  // A lane that the view shows shows this much of its missile.
  const auto in_view = [](const Object& missile) {
    // Only heights are compared, and a picture that merely touches the edge of the view does not
    // count as seen.
    const Rect picture = missile.toWorld().Apply(missile.Require<SpriteView>().Bounds()).Bounds();
    const Rect view = Rect::Around(Camera::ViewCentre(), Camera::ViewSize());
    return picture.min.y < view.max.y && picture.max.y > view.min.y;
  };
  // The first and last windows share one shape at different sizes, while 640 by 960 is wider for
  // its height.
  for (const Vec2 window : {Vec2{540, 960}, Vec2{640, 960}, Vec2{1080, 1920}}) {
    SCOPED_TRACE(window.x);
    game.platform().Resize(window);
    Director().CreateDaoDanSkill();
    game.Run(1.9);
    // The pointers are kept over the coming frames, so that active() can tell when each warning
    // has been put away.
    std::vector<const Object*> warnings;
    for (const Object* object : Driver::ShownObjects()) {
      if (object->name() == "Warning6(Clone)") warnings.push_back(object);
    }
    ASSERT_EQ(warnings.size(), 5U);

    // Each lane shows its warning, its missile or both, until the missiles are well on the field.
    for (int frame = 0; frame < 90; ++frame) {
      game.Frame();
      const auto missiles = Driver::All<Boss6DaoDan>();
      if (missiles.empty()) {
        EXPECT_TRUE(std::ranges::all_of(warnings, &Object::active));
        continue;
      }
      ASSERT_EQ(missiles.size(), warnings.size());
      for (const Boss6DaoDan* missile : missiles) {
        // A missile and its warning share the exact middle of their lane, so x alone pairs them.
        const auto lane =
            std::ranges::find(warnings, missile->object().position().x,
                              [](const Object* warning) { return warning->position().x; });
        ASSERT_NE(lane, warnings.end());
        EXPECT_TRUE((*lane)->active() || in_view(missile->object())) << frame;
      }
    }
    EXPECT_TRUE(std::ranges::none_of(warnings, &Object::active));
    game.Run(4);
    EXPECT_EQ(Count("Warning6") + Count("Boss6DaoDan"), 0);
  }
}

}  // namespace
}  // namespace redoubt
