
/*
 * Hits a spiked ball with bullets and follows it along its lane. SetUp starts the battle and
 * places one ball with a known speed, which the distances below rely on. The same hit that starts
 * a resting ball stops a rolling one, so the tests must keep track of its state and leave time
 * between hits.
 */
#include "game/battle/hazards/spiked_ball.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/player/bullets/angled_bullets.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

class SpikedBallTest : public FieldTest {
 protected:
  void SetUp() override {
    StartBattle(game);
    ball = Director()
               .CreateStabballObstacles("Stabball", {6, 12}, ObstacleType::SpikedBall, 1)
               ->Get<Stabball>();
    ball->mSpeed = 400;
    ball->Require<ObstaclesData>().mHp = 100;
  }

  // A bullet from close by, wherever the ball is.
  void Hit(DirCode dir, PlayerBulletType type = PlayerBulletType::Normal) {
    // Shoot takes cells, so the point 60 units behind the ball is turned back from field units
    // into fractions of a cell.
    const Vec2 from = Vec2{ball->mPosX, ball->mPosY} - Along(dir) * 60 - grid::kFirstCentre;
    Shoot({from.x / grid::kCellSize.x, from.y / grid::kCellSize.y}, dir, type);
    game.Frames(4);
  }

  Stabball* ball = nullptr;
};

TEST_F(SpikedBallTest, IsStartedStoppedAndStartedAgainButNotInQuickSuccession) {
  Hit(DirCode::Up, PlayerBulletType::Allied);
  EXPECT_FALSE(ball->mCanMove);
  game.Run(0.6);
  Hit(DirCode::Right);
  game.Run(0.2);
  // This hit comes too soon after the last one and is ignored; otherwise it would have stopped the
  // ball.
  Hit(DirCode::Up);
  EXPECT_TRUE(ball->mCanMove);
  game.Run(0.4);
  Hit(DirCode::Up);
  const Vec3 rest = ball->object().position();
  EXPECT_GT(rest.x, grid::PointOf({7, 12}).x);
  game.Run(0.6);
  EXPECT_EQ(ball->object().position(), rest);
  Hit(DirCode::Up);
  game.Run(0.5);
  EXPECT_EQ(ball->object().position().x, rest.x);
  // Half a second at a speed of 400 is 200 units, with a little allowed for the steps.
  EXPECT_GT(ball->object().position().y, rest.y + 190);
}

TEST_F(SpikedBallTest, AnAngledBulletPushesItTheNearestWay) {
  // The nearest axis wins: 30 degrees is closer to right, 60 closer to up, and 150 on either side
  // closer to left.
  const std::pair<float, DirCode> cases[] = {{30, DirCode::Right},
                                             {60, DirCode::Up},
                                             {150, DirCode::Left},
                                             {-150, DirCode::Left},
                                             {-60, DirCode::Down}};
  for (const auto& [degrees, dir] : cases) {
    ball->Reset();
    game.Run(0.6);
    // Launched from the ball's own place, the bullet touches it at any angle.
    const Vec2 at{ball->mPosX, ball->mPosY};
    SpawnPooled<SideBullet>("PlayerTanksBullet/SideBullet", at, Director().mPlayerBG)
        ->Launch(at, Radians(degrees));
    game.Frames(3);
    EXPECT_TRUE(ball->mCanMove) << degrees;
    EXPECT_EQ(ball->mDir, dir) << degrees;
  }
}

TEST_F(SpikedBallTest, MowsItsLaneBouncesOffTheEdgeAndIronAndStandsInAFreeze) {
  Director().CreateGrassEx("Grass1", {8, 12});
  const Object& enemy = PlaceTarget({10, 12}, 9).object();
  const Object& beside = PlaceBlock("Brick1", {7, 13}).object();
  PlaceBlock("Iron1", {3, 12}, ObstacleType::Iron);
  Hit(DirCode::Right);
  ASSERT_TRUE(game.RunUntil([this] { return ball->mDir == DirCode::Left; }));
  EXPECT_EQ(ball->mPosX, 864.5F);
  EXPECT_FALSE(enemy.active());
  EXPECT_EQ(Count("Grass1"), 0);
  // This brick is one row above the lane, so the ball passes it by.
  EXPECT_TRUE(beside.active());

  PlayerData::Instance().bPause = true;
  game.Run(1);
  EXPECT_EQ(ball->mPosX, 864.5F);
  PlayerData::Instance().bPause = false;
  ASSERT_TRUE(game.RunUntil([this] { return ball->mDir == DirCode::Right; }));
  EXPECT_GT(ball->mPosX, grid::PointOf({3, 12}).x);
  // The ball has turned round twice, at the edge and at the iron, but this sound belongs to just
  // one of the two.
  EXPECT_EQ(game.TimesPlayed("刺球碰到外围阻挡瞬间"), 1);
}

TEST_F(SpikedBallTest, SetsOffADrumAndStops) {
  Director().CreateDrum("Drum1", {9, 12});
  Hit(DirCode::Right);
  game.Run(2);
  EXPECT_EQ(Count("Drum1"), 0);
  // The drum ends the ball's run without destroying the ball.
  EXPECT_FALSE(ball->mCanMove);
  EXPECT_TRUE(ball->object().active());
}

}  // namespace
}  // namespace redoubt
