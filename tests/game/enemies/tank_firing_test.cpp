/*
 * Checks when enemy tanks fire, how their bullets end and what the tanks with special skills do.
 * The tests place a tank, a target or both in the arena, fix the chance to fire through mFirePro
 * and wait for bullets, blasts or damage. DamageToPlayer() keeps adding up over a test, so loops
 * and later stages compare it with an earlier reading. Skills are followed through isSkill, which
 * is true while one is under way.
 */
#include "engine/draw/sprite_view.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/player/tank/player_tank.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

constexpr DirCode kDirections[] = {DirCode::Down, DirCode::Up, DirCode::Left, DirCode::Right};

using EnemyFire = ArenaTest;

TEST_F(EnemyFire, ShootsThePlayerAheadInEveryDirection) {
  for (const DirCode dir : kDirections) {
    PlacePlayer(kMiddle + Along(dir) * 3);
    auto& tank = Enemy("GreenNormalTank", kMiddle, dir);
    tank.mFirePro = 100;
    ASSERT_TRUE(game.RunUntil([] { return !Bullets().empty(); }, 1));
    const Object& bullet = Bullets()[0]->object();
    // The bullet's rotation points backwards along its flight, hence the minus sign before
    // Heading().
    EXPECT_LT(Distance(-Heading(Radians(bullet.rotation().z)), Along(dir)), 0.001);
    const float damage = DamageToPlayer();
    EXPECT_TRUE(game.RunUntil([&] { return DamageToPlayer() > damage; }, 1));
    tank.tankData->MyDestory();
  }
}

TEST_F(EnemyFire, FiresAtABrickUntilItBreaksAndOnlyWhenItsRollAllows) {
  auto& brick = PlaceBlock("Brick1", {6, 9});
  auto& tank = Enemy("GreenNormalTank");
  // At 0 the roll never allows a shot, so five seconds in front of a brick must stay silent; at
  // 100 it always does.
  tank.mFirePro = 0;
  game.Run(5);
  EXPECT_EQ(game.TimesPlayed(kShotSound), 0);

  tank.mFirePro = 100;
  ASSERT_TRUE(game.RunUntil([&] { return !Alive(brick); }, 30));
  game.Frames(3);
  EXPECT_FALSE(tank.mIsFire);
}

TEST_F(EnemyFire, DoesNotSeeThePlayerInGrass) {
  Director().CreateGrassEx("Grass1", {6, 9});
  PlacePlayer({6, 9});
  game.Frames(2);
  // Makes sure that the grass has hidden the player before the tank arrives. Without this, the
  // lack of bullets could have another cause.
  ASSERT_TRUE(PlayerMover().mIsInvisible);
  Enemy("ThreeNormalTank").mFirePro = 100;
  game.Run(3);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(DamageToPlayer(), 0);
}

TEST_F(EnemyFire, ABulletBurstsAtTheRimAndFadesWhenItsTimeIsUp) {
  const auto fire = [](Vec2 from) {
    return FireEnemyBullet(Director().mAmyTankBG, "AmyTanksBullet/Shell", "Shell", from,
                           DirCode::Right, 1);
  };
  Freeze(true);  // Bullets in flight don't care.
  AmyTankBullet* bullet = fire({0, 1300});
  // The bullet lives for half a second: it is there at 0.4 and gone by 0.6, without the blast that
  // marks a hit on the rim.
  bullet->mFlyPro = 0.5F;
  game.Run(0.4);
  EXPECT_TRUE(Alive(*bullet));
  game.Run(0.2);
  EXPECT_FALSE(Alive(*bullet));
  EXPECT_FALSE(game.IsShown("GroundBlastA(Clone)"));

  fire({900, 0});
  ASSERT_TRUE(game.RunUntil([] { return Bullets().empty(); }, 0.3));
  EXPECT_TRUE(game.IsShown("GroundBlastA(Clone)"));
}

using SpecialTank = ArenaTest;

TEST_F(SpecialTank, ReAttackTurnsOnTheShooterAndFires) {
  auto& tank = Enemy("ReAttackHeavyTank", kMiddle, DirCode::Up);
  // The shot flies right, so its shooter is to the left. The tank faces up at first and has to
  // turn before its answer can fly left.
  ShootAt(tank.object(), DirCode::Right, 0.5F);
  ASSERT_TRUE(game.RunUntil([] { return !Bullets().empty(); }, 0.6));
  EXPECT_EQ(Bullets()[0]->mDir, DirCode::Left);
}

TEST_F(SpecialTank, ThreeShotAnswersASightingWithThreeBullets) {
  PlacePlayer({6, 8});
  // With the roll at 0, ordinary fire can't add to the count, so the damage of 3 comes from the
  // three bullets of the skill.
  Enemy("ThreeNormalTank").mFirePro = 0;
  game.Run(1.6);
  EXPECT_EQ(DamageToPlayer(), 3);
}

TEST_F(SpecialTank, JumpLandsOnANearbyBlockBreaksItAndStandsClear) {
  std::vector<ObstaclesData*> blocks;
  for (float column = 3; column <= 9; ++column) {
    for (float row = 9; row <= 15; ++row) {
      // Only the tank's own cell is left free among 49, so wherever it lands within this square it
      // comes down on a block.
      if (Vec2{column, row} == kMiddle) continue;
      blocks.push_back(&PlaceBlock("Iron1", {column, row}, ObstacleType::Iron));
    }
  }
  auto& tank = Enemy("JumpLightTank");
  tank.mFirePro = 0;
  ASSERT_TRUE(game.RunUntil([&] { return tank.isSkill; }, tank.skillTime + 1));
  ASSERT_TRUE(game.RunUntil([&] { return !tank.isSkill; }, 1.3));

  // Besides filtering, the predicate checks each block: one that the tank overlaps must be broken,
  // and the others must be whole. Dropping the living ones leaves the broken ones, of which there
  // must be exactly one, right where the tank stands.
  std::erase_if(blocks, [&](const ObstaclesData* block) {
    EXPECT_EQ(tank.box().Overlaps(block->box()), !Alive(*block));
    return Alive(*block);
  });
  ASSERT_EQ(blocks.size(), 1U);
  EXPECT_EQ(PlaceOf(tank), PlaceOf(*blocks[0]));
  EXPECT_EQ(tank.mNowSprite->Require<SpriteView>().color.a, 1);
}

// The top row lies beyond the edge that turns tanks back, which pushes one that lands there down.
TEST_F(SpecialTank, JumpNeverEndsWedgedBetweenTheTopEdgeAndABlock) {
  std::vector<ObstaclesData*> row;
  for (float column = 0; column < 14; ++column) {
    row.push_back(&PlaceBlock("Iron1", {column, 22}, ObstacleType::Iron));
  }
  auto& tank = Enemy("JumpLightTank");
  tank.mFirePro = 0;
  for (int jump = 0; jump < 30; ++jump) {
    // Thirty jumps start from each of the 14 columns in turn at least twice; jump 14 begins at
    // column 0 again. Setting skillPassTime to skillTime makes the next jump due at once.
    tank.PlaceAt(grid::PointOf({static_cast<float>(jump % 14), 20.5F}));
    tank.skillPassTime = tank.skillTime;
    game.Run(1.4);
    for (const ObstaclesData* block : row) {
      ASSERT_FALSE(Alive(*block) && tank.box().Overlaps(block->box())) << jump;
    }
  }
}

TEST_F(SpecialTank, JumpWithNowhereToLandComesBackDown) {
  auto& turret = PlaceTurret("Battery", kMiddle + Vec2{0, 5});
  auto& tank = Enemy("JumpLightTank");
  const Vec2 start = PlaceOf(tank);
  ASSERT_TRUE(game.RunUntil([&] { return tank.isSkill; }, tank.skillTime + 1));
  auto& obstacles = MyCollider2DClass::Instance().mDontMoveThings;
  // Added after take-off, this entry covers the surroundings of the start, so no landing place is
  // free. It must stay last in the list, because pop_back() below removes whatever is there, and
  // it must go once the tank is down.
  obstacles.push_back({{start, {2000, 2000}}, Tag::Battery, &turret});
  tank.ReturnLastPos();  // A push in mid-air turns it, and hides the picture that is fading.
  ASSERT_TRUE(game.RunUntil([&] { return !tank.isSkill; }, 0.7));
  obstacles.pop_back();

  Steer(tank.object(), DirCode::Down);
  game.Run(0.7);
  EXPECT_EQ(PlaceOf(tank), start);
  EXPECT_LT(Distance(tank.mNowSprite->worldPosition().xy(), start), 5);
  EXPECT_EQ(tank.mNowSprite->Require<SpriteView>().color.a, 1);
}

TEST_F(SpecialTank, MissileBringsDownAStrikeAtEveryLaunch) {
  auto& tank = Enemy("daodanMiddleTank");
  tank.skillTime = 6;
  for (int launch = 1; launch <= 2; ++launch) {
    ASSERT_TRUE(game.RunUntil([&] { return tank.isSkill; }, tank.skillTime + 1));
    EXPECT_TRUE(game.RunUntil([] { return Driver::IsShown("Yujin(Clone)"); }, 1.3));
    game.Run(4.9);
    // The total must reach at least 1 after the first launch and 3 after the second.
    EXPECT_GE(DamageToPlayer(), 2 * launch - 1);
  }
}

TEST_F(SpecialTank, FlailBreaksIronAndHurtsThePlayer) {
  // The iron stands above the tank and the player to its right, so the ball has to swing round to
  // reach both. The tank itself must take no harm from it.
  auto& iron = PlaceBlock("Iron1", {6, 14}, ObstacleType::Iron);
  PlacePlayer({7.3F, 12});
  auto& tank = Enemy("CiBallHeavyTank");
  game.Run(2.1);
  EXPECT_FALSE(Alive(iron));
  EXPECT_GT(DamageToPlayer(), 0);
  EXPECT_EQ(tank.tankData->mHp, tank.tankData->mMaxHp);
}

TEST_F(SpecialTank, FlailHangsStillAndHarmlessWhileTheEnemiesAreFrozen) {
  PlacePlayer({7.3F, 12});
  auto& tank = Enemy("CiBallHeavyTank");
  const Object& ball = *tank.object().Find("Flail/Swing/CiBall");
  game.Run(1);
  PlaceItem(0, {7.3F, 12});  // The freeze.
  ASSERT_TRUE(game.RunUntil([] { return PlayerData::Instance().bPause; }, 1));
  game.Frames(1);
  // The flail may have struck during the first second, so damage and the ball's place are read
  // once the freeze has begun. The brick is set beside the tank only now, which shows that a
  // hanging ball breaks nothing.
  const float damage = DamageToPlayer();
  const Vec2 held = ball.worldPosition().xy();
  auto& brick = PlaceBlock("Brick1", {5, 12});
  game.Run(4.5);
  EXPECT_EQ(DamageToPlayer(), damage);
  EXPECT_EQ(ball.worldPosition().xy(), held);
  EXPECT_TRUE(Alive(brick));

  ASSERT_TRUE(game.RunUntil([] { return !PlayerData::Instance().bPause; }, 1));
  game.Run(1.5);
  EXPECT_NE(ball.worldPosition().xy(), held);
  EXPECT_GT(DamageToPlayer(), damage);
  EXPECT_FALSE(Alive(brick));
}

TEST_F(SpecialTank, LaserStandsWarnsAndThenBurnsThePlayer) {
  for (const DirCode dir : kDirections) {
    SCOPED_TRACE(static_cast<int>(dir));
    PlacePlayer(kMiddle + Along(dir) * 4);
    auto& tank = Enemy("JiguangHeavyTank", kMiddle, dir, 30);
    ASSERT_TRUE(game.RunUntil([&] { return tank.isSkill; }, 0.5));
    const Vec2 place = PlaceOf(tank);
    const float damage = DamageToPlayer();
    // This stretch is the warning and must not hurt. The beam that follows takes exactly one
    // point, however long the player stays in it, and the tank doesn't move until it is over.
    game.Run(0.8);
    EXPECT_EQ(DamageToPlayer(), damage);

    game.Run(3);
    EXPECT_EQ(DamageToPlayer(), damage + 1);
    EXPECT_EQ(PlaceOf(tank), place);
    EXPECT_TRUE(game.RunUntil([&] { return PlaceOf(tank) != place; }, 0.4));
    tank.tankData->MyDestory();
  }
}

TEST_F(SpecialTank, OneTakenInMidSkillComesBackFreeAndVisible) {
  auto& tank = Enemy("JumpLightTank");
  ASSERT_TRUE(game.RunUntil([&] { return tank.isSkill; }, tank.skillTime + 1));
  // Stops in the middle of the jump, while the tank is still busy with its skill and its picture
  // is not back to normal.
  game.Run(0.55);
  Rebuild();

  ASSERT_EQ(&Enemy("JumpLightTank", kMiddle, DirCode::Down, 100), &tank);
  game.Run(1);
  // At speed 100 a free tank drives about 100 down in one second; one still held by the old skill
  // would fall short of 90.
  EXPECT_LT(PlaceOf(tank).y, grid::PointOf(kMiddle).y - 90);
  EXPECT_EQ(tank.mNowSprite->Require<SpriteView>().color.a, 1);
  EXPECT_LT(Distance(tank.mNowSprite->worldPosition().xy(), PlaceOf(tank)), 5);
  EXPECT_TRUE(tank.mDust->active());
  EXPECT_FALSE(tank.mJumpSkill->active());
}

}  // namespace
}  // namespace redoubt
