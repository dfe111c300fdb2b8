/*
 * Lets the autopilot play small staged battles and checks how each ends and what it spared or
 * collected on the way. Most tests draw a map, place targets or hazards, and run the stage to its
 * outcome; the dodging test steps the pilot itself.
 */
#include "playtest/autopilot/autopilot.h"

#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/roaming_tank.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/player/pickups/coin_drops.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using Outcome = StageResult::Outcome;

class AutopilotTest : public GameTest {
 protected:
  // An enemy that neither moves nor fires.
  static Object& PlaceDummy(Vec2 cell) {
    Object& tank = PlaceEnemy("GreenNormalTank", cell);
    Steer(tank, DirCode::Up).mFirePro = 0;
    return tank;
  }

  // Fills the field's width at a row, and leaves the rows below it empty.
  static MapConfig MapWithWall(char block, size_t row) {
    // Maps are drawn from the top row down. For row 8 this makes nine strings, the wall first and
    // eight empty ones for rows 7 to 0.
    std::vector<std::string> rows(row + 1);
    rows.front() = std::string(grid::kColumns, block);
    return DrawMap(rows);
  }
};

TEST_F(AutopilotTest, RamsThroughBricksAndCollectsOnItsWayOut) {
  StartBattle(game, MapWithWall('B', 8));
  PlaceItem(2, {11, 14});
  DropCoin(Director().mObstacleBG, grid::PointOf({2, 16}).xy(), 7);

  const StageResult result = PlayStage(game);
  EXPECT_EQ(result.outcome, Outcome::Won);
  EXPECT_EQ(result.coins, 7);
  EXPECT_TRUE(Director().mItemsBG->children().empty());
}

TEST_F(AutopilotTest, TakesThePortalPastAWallThatItCannotBreak) {
  // The iron fills row 7. The two portal ends are at column 10 of row 4, below it, and column 2 of
  // row 10, above it.
  StartBattle(game,
              DrawMap({"  1", "", "", "IIIIIIIIIIIIII", "", "", "          1", "", "", "", ""}));
  PlaceDummy({10, 18});
  EXPECT_EQ(PlayStage(game).outcome, Outcome::Won);
}

TEST_F(AutopilotTest, BlowsUpADrumThatBarsTheWayFromASafeDistance) {
  // The wall on row 8 is open at columns 10 and 11, where the drum at 10.5 stands.
  StartBattle(game, DrawMap({"IIIIIIIIII  II", "", "", "", "", "", "", "", ""}));
  Director().CreateDrum("Drum1", {10.5F, 8});
  PlayerRecord().bCanRelive = 0;
  EXPECT_EQ(PlayStage(game).outcome, Outcome::Won);
}

TEST_F(AutopilotTest, SparesItsBaseWhenTheEasyShotWouldNot) {
  StartBattle(game);
  // Without its bricks, the base is open to a shot along row 0 at the dummy behind it.
  for (Object* wall : Director().mBaseBrick) wall->Require<ObstaclesData>().mHp = 0;
  PlaceDummy({10, 0});  // In line with the tank, behind the base.
  PlaceDummy({6.5F, 6});
  // Between the tank and an enemy, in the base's column.
  Object& ball =
      *Director().CreateStabballObstacles("Stabball", {6.5F, 10}, ObstacleType::SpikedBall, 1);
  PlaceDummy({6.5F, 14});

  EXPECT_EQ(PlayStage(game).outcome, Outcome::Won);
  // Still false if no shot has set the ball rolling in the base's column.
  EXPECT_FALSE(ball.Require<Stabball>().mCanMove);
}

TEST_F(AutopilotTest, StepsOutOfTheWayOfShotsAndStrikes) {
  StartBattle(game, MapWithWall('I', 12));
  PlaceDummy({6, 20});  // Out of reach, so the pilot stands guard.
  PlayerRecord().bCanRelive = 0;
  Autopilot pilot;
  // The pilot acts inside the condition, so it plays whenever RunUntil checks it. True means that
  // the tank died within the time.
  const auto is_hit_within = [&](double seconds) {
    return game.RunUntil(
        [&] {
          pilot.Play();
          return PlayerRecord().mIsDead;
        },
        seconds);
  };
  ASSERT_FALSE(is_hit_within(4));

  FireBarrageShot(Director().mBatteryBG, "BarrageBatteryBullet", "Shot",
                  PlayerMover().proposed() - Vec2{600, 0}, 0);
  EXPECT_FALSE(is_hit_within(4));
  Director().CreatDaodan();
  EXPECT_FALSE(is_hit_within(8));
}

TEST_F(AutopilotTest, AStageIsLostWithTheBaseAndStuckWithoutAWayOut) {
  StartBattle(game, MapWithWall('I', 12));
  // Both outcomes come from one battle, so the stuck case has to be played while the base still
  // stands.
  EXPECT_EQ(PlayStage(game).outcome, Outcome::Stuck);
  Director().mPlayerBase->Require<BaseData>().mHp = 0;
  EXPECT_EQ(PlayStage(game).outcome, Outcome::Lost);
}

}  // namespace
}  // namespace redoubt
