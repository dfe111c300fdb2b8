/*
 * Follows mines from being laid, through warning and explosion, to their return to the pool. Lay
 * puts a mine in a fixed cell and moves the player away; tests then set it off by contact, by
 * TankEnterBomb with its warning, or at once by MineBomb. Arm measures the flame pieces that lie
 * on one side of the mine, so the shape of the cross can be compared as a list of distances.
 * NextStage takes mines back in mid-life, to show what a reused one has kept.
 */
#include <algorithm>

#include "game/battle/block.h"
#include "game/battle/hazards/mine.h"
#include "game/battle/hazards/mine_button.h"
#include "game/battle/hazards/mine_data.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_move.h"
#include "game/data/player_data.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

constexpr Vec2 kMineCell{6, 12};

class MineTest : public FieldTest {
 protected:
  // Lays a mine and takes the player out of its cross.
  static Mine& Lay() {
    // A mine is laid where the player stands, so the player has to visit the cell first.
    PlacePlayer(kMineCell);
    PlayerRecord().SetDiLeiCount(1);
    Director().CreatMine();
    PlacePlayer({1, 3});
    return Director().allMines.back()->Require<Mine>();
  }

  // How far from the mine the pieces of one arm lie.
  static std::vector<float> Arm(DirCode dir) {
    std::vector<float> distances;
    for (const MineData* piece : Driver::All<MineData>()) {
      // The projection is positive only for pieces on this side: those on the crossing arms and in
      // the centre give 0, those on the opposite arm a negative distance.
      const float distance =
          Dot((piece->object().position() - grid::PointOf(kMineCell)).xy(), Along(dir));
      if (distance > 0) distances.push_back(distance);
    }
    // The pieces are not found in order of distance, but the expected lists are ascending.
    std::ranges::sort(distances);
    return distances;
  }
};

using Distances = std::vector<float>;

TEST_F(MineTest, IsLaidOnlyWhenCarriedAwayFromPortalsAndOncePerCell) {
  StartBattle(game, DrawMap({" 1          1", "", "", "", "", "", "", ""}));
  PlacePlayer({6, 7});
  PlayerRecord().iWineCount = 0;
  Director().CreatMine();
  EXPECT_EQ(Count("Mine"), 0);

  PlayerRecord().iWineCount = 5;
  // The portals are in columns 1 and 12 of row 7, so this cell touches the first one.
  PlacePlayer({2, 7});
  Director().CreatMine();
  EXPECT_EQ(Count("Mine"), 0) << "beside a portal";

  auto& button = Object::Create("Button").Add<MineProp>();
  PlacePlayer({6, 7});
  button.Click();
  PlacePlayer({6, 12});
  button.Click();
  EXPECT_EQ(Count("Mine"), 1) << "the second press came too soon";
  game.Run(0.25);
  button.Click();
  game.Run(0.25);
  // Enough time has passed, but this cell already holds a mine.
  button.Click();
  EXPECT_EQ(Count("Mine"), 2);
  // Five less the two that were laid: the refused attempts cost nothing.
  EXPECT_EQ(PlayerRecord().iWineCount, 3);
  EXPECT_EQ(game.TimesPlayed("setbomb"), 2);
}

TEST_F(MineTest, LetsThePlayerOffThenBlocksWithoutGoingOff) {
  StartBattle(game);
  const Mine& mine = Lay();
  PlacePlayer(kMineCell);
  Drive(game, MoveDir::Up, 0.6);
  ASSERT_GT(PlayerMover().mPosY, mine.object().position().y + mine.mHeight);
  Drive(game, MoveDir::Down, 4);
  // The tank is stopped where the two bodies touch, half of each height apart.
  EXPECT_NEAR(PlayerMover().mPosY - mine.object().position().y,
              (mine.mHeight + PlayerMover().mTankHeight) / 2, 15);
  EXPECT_EQ(game.TimesPlayed("炸弹地雷爆炸瞬间"), 0);
}

TEST_F(MineTest, ArmsWarnsAndThenBurnsTheEnemyThatSetItOff) {
  StartBattle(game);
  const Mine& mine = Lay();
  game.Run(0.5);
  const AmyTanksData& enemy = PlaceTarget({9, 12}, 50);
  game.Run(2.4);
  // The warning lasts between 2.4 and 2.6 seconds from the moment the enemy is there.
  EXPECT_FALSE(mine.mIsBomb);
  game.Run(0.2);
  EXPECT_TRUE(mine.mIsBomb);
  game.Run(4);
  EXPECT_EQ(enemy.mHp, 48) << "one burn, and none after the flame has gone";
  EXPECT_FALSE(mine.object().active());
  EXPECT_TRUE(Director().allMines.empty());
  EXPECT_TRUE(Driver::All<MineData>().empty());
}

TEST_F(MineTest, ArmsStopShortOfBlocksAndReachFartherWithTheTalent) {
  // The talent is set before the battle starts.
  PlayerData::Instance().SetTalentLevel(TalentId::MineReach, 2);
  StartBattle(game);
  PlaceBlock("Stone1", {6, 13}, ObstacleType::Stone);
  // The first two bricks stand in line with an arm and cut it short. The other two stand beside
  // the arms and must not be touched.
  const std::vector spared{&PlaceBlock("Brick1", {6, 8}), &PlaceBlock("Brick1", {4, 12}),
                           &PlaceBlock("Brick1", {9, 13}), &PlaceBlock("Brick1", {7, 10})};
  Lay().TankEnterBomb();
  game.Run(3.5);
  EXPECT_EQ(Arm(DirCode::Up), Distances{});
  // Pieces lie 112 apart, and the last one 136 beyond the piece before it. An arm of one piece is
  // therefore at 136, one of two ends at 112 + 136 = 248, and the free arm on the right ends at
  // 560 + 136 = 696.
  EXPECT_EQ(Arm(DirCode::Down), (Distances{112, 248}));
  EXPECT_EQ(Arm(DirCode::Left), Distances{136});
  EXPECT_EQ(Arm(DirCode::Right), (Distances{112, 224, 336, 448, 560, 696}));
  for (const ObstaclesData* brick : spared) EXPECT_TRUE(brick->object().active());
}

TEST_F(MineTest, GoesOffAtOnceOnASpikedBallAndItsArmsStillStopAtBlocks) {
  StartBattle(game);
  // A new mine and a reused one hear their first contacts in different orders.
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE(life);
    Director().CreateStabballObstacles("Stabball", kMineCell, ObstacleType::SpikedBall, 1);
    const ObstaclesData& brick = PlaceBlock("Brick1", {6, 15});
    game.Frame();
    const Mine& mine = Lay();
    game.Frames(2);
    // Two frames are far too short for the warning, so the ball must have set the mine off
    // directly.
    EXPECT_TRUE(mine.mIsBomb);
    EXPECT_EQ(Driver::Get("MineNextBomb(Clone)").Require<MineData>().mDamage, 0);
    game.Run(0.5);
    EXPECT_EQ(Arm(DirCode::Up), Distances{136});
    EXPECT_TRUE(brick.object().active());
    NextStage();
  }
}

TEST_F(MineTest, TakenInMidExplosionItStartsItsNextLifeSound) {
  StartBattle(game);
  Mine& mine = Lay();
  mine.MineBomb();
  game.Run(0.8);
  NextStage();
  // The pool must hand back the same mine, or the checks below would say nothing about reuse.
  ASSERT_EQ(&Lay(), &mine);
  EXPECT_FALSE(mine.mIsBomb);
  EXPECT_TRUE(mine.mSprite->activeInScene());
  mine.MineBomb();
  game.Run(0.8);
  // A piece that kept the 0.8 seconds of its first life would be at 1.6 by now and gone.
  EXPECT_EQ(Count("MineNextBomb"), 1) << "its pieces live their whole second";
}

TEST_F(MineTest, ABossStopsBurningWhenTheFlameExpires) {
  StartBattle(game);
  Mine& mine = Lay();
  Object& boss = PlaceBoss(1, {9, 12});
  PlayerData::Instance().bPause = true;
  const float whole = boss.Require<AmyBossData>().mHp;
  mine.MineBomb();
  game.Run(4);
  // Exactly one burn is lost in four seconds, so contact does not go on hurting after the flame.
  EXPECT_EQ(boss.Require<AmyBossData>().mHp, whole - mine.mBombDamage);
}

TEST_F(MineTest, DoesNotTrapATankThatAPortalSetsDownOnIt) {
  StartBattle(game, DrawMap({" 1        1", "", "", "", "", "", "", ""}));
  PlayerRecord().iWineCount = 1;
  PlacePlayer({10.9F, 8.2F});
  Director().CreatMine();
  ASSERT_EQ(Count("Mine"), 1);
  PlacePlayer({1, 10});
  game.KeyDown(Key::Down);
  const Vec2 far = grid::PointOf({10, 7}).xy();
  // The player has just come out at the far portal, with Down still held.
  ASSERT_TRUE(game.RunUntil([&] { return PlayerMover().proposed() == far; }, 1));
  game.Run(0.3);
  // A tank held fast by the mine would still be at the portal's height.
  EXPECT_LT(PlayerMover().mPosY, far.y - 100);
}

TEST_F(MineTest, OneThatWatchesThePlayerGoesOffOnlyAtTheSecondVisit) {
  StartBattle(game);
  Mine& mine = Lay();
  mine.JudgePlayerEnter();
  // The calls stand in for the visits, as the player is elsewhere. After the first, the whole four
  // seconds must pass without an explosion.
  EXPECT_FALSE(game.RunUntil([&] { return mine.mIsBomb; }, 4));
  mine.JudgePlayerEnter();
  EXPECT_TRUE(game.RunUntil([&] { return mine.mIsBomb; }, 1.1));
}

}  // namespace
}  // namespace redoubt
