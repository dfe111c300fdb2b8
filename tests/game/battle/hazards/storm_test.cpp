/*
 * Checks the storm in two ways inside a started battle. The first test orders one from the
 * director and follows it over a brick, twice in the same battle with NextStage in between. The
 * second creates one directly at a point and reads its hits from the health of a pinned ally.
 */
#include <cmath>

#include "game/battle/block.h"
#include "game/battle/hazards/roaming.h"
#include "game/battle/hazards/storm.h"
#include "game/data/player_data.h"
#include "game/player/allies/ally_data.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using StormTest = FieldTest;

TEST_F(StormTest, WandersAboutItsBrickInsideTheFieldAlsoWhenReused) {
  StartBattle(game);
  for (const Vec2 cell : {Vec2{13, 23}, Vec2{0, 10}}) {
    const Vec3 brick = PlaceBlock("Brick1", cell).object().position();
    Director().Start(Director().CreateStomTornado());
    // Nothing may stand here after 2.9 seconds, and one storm must by 3.1, so it comes about 3
    // seconds after the order.
    game.Run(2.9);
    ASSERT_EQ(Count("ElectroTornado"), 0);
    ASSERT_TRUE(game.RunUntil([] { return Count("ElectroTornado") == 1; }, 0.2));
    const ElectroTornado& storm = *Driver::All<ElectroTornado>().front();
    EXPECT_EQ(storm.object().position(), brick);

    float farthest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
      game.Frame();
      const Vec2 point = storm.object().position().xy();
      // Around takes a full size, so 800 allows 400 units to each side of the brick.
      ASSERT_TRUE(Rect::Around(brick.xy(), {800, 800}).Contains(point));
      ASSERT_TRUE(Rect::Around({}, kRoamingRange * 2).Contains(point));
      farthest = std::max(farthest, Distance(point, brick.xy()));
    }
    EXPECT_GT(farthest, 300);

    PlayerData::Instance().bPause = true;
    const Vec3 frozen = storm.object().position();
    game.Run(1);
    EXPECT_EQ(storm.object().position(), frozen);
    NextStage();
  }

  Director().Start(Director().CreateStomTornado());
  game.Run(4);
  EXPECT_EQ(Count("ElectroTornado"), 0) << "no bricks, no storm";
}

TEST_F(StormTest, HurtsAtOnceThenSoonAndThenEverySecond) {
  StartBattle(game);
  auto& ally = Pin(PlaceAlly("Friendly1", {6, 12})).Require<FriendlyData>();
  ally.mHp = 10;
  const Vec3 point = ally.object().position();
  Director().CreateElectroTornado("ElectroTornado", point.x, point.y, 0);
  ElectroTornado& storm = *Driver::All<ElectroTornado>().front();
  storm.mSpeed = 0;
  // Each wait adds to the last, so the looks fall at 0.5, 0.7, 1.5 and 1.7 seconds. Hits come
  // before 0.5, between 0.5 and 0.7, and between 1.5 and 1.7.
  for (const auto& [seconds, hp] : {std::pair{0.5, 9}, {0.2, 8}, {0.8, 8}, {0.2, 7}}) {
    game.Run(seconds);
    EXPECT_EQ(ally.mHp, hp);
  }
  storm.CentreOn({0, 900});
  game.Run(2);
  EXPECT_EQ(ally.mHp, 7);
}

}  // namespace
}  // namespace redoubt
