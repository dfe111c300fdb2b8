/*
 * Tests the allied tanks in an arena: shooting, turning, getting clear of others, being stunned
 * and dying. Place puts one at kMiddle, and the tests then read its movement from
 * FriendlyMoveAndFire and its health from FriendlyData on the same object. Several tests freeze
 * the battle first, which does not stop the allies.
 */
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/hazards/storm.h"
#include "game/player/allies/ally_data.h"
#include "game/player/allies/ally_tank.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

class Ally : public ArenaTest {
 protected:
  // With the default speed of 0 the ally stays put and keeps its direction; tests about movement
  // pass a speed.
  static FriendlyMoveAndFire& Place(DirCode dir = DirCode::Up, float speed = 0,
                                    const std::string& name = "Friendly1") {
    auto& ally = Steer(PlaceAlly(name, kMiddle), dir, speed).Require<FriendlyMoveAndFire>();
    ally.mFirePro = 100;
    return ally;
  }
};

TEST_F(Ally, EachKindShootsAnEnemyAheadAlsoDuringTheFreeze) {
  Freeze(true);
  int facing = 0;
  for (const char* name : {"Friendly1", "Friendly2", "Friendly3", "Friendly4"}) {
    // The counter runs from 0 to 3, so the four kinds also cover four directions between them.
    const auto dir = static_cast<DirCode>(facing++);
    auto& ally = Place(dir, 0, name);
    auto& enemy = Enemy("GreenNormalTank", kMiddle + Along(dir) * 3);
    enemy.tankData->mHp = 1;
    EXPECT_TRUE(game.RunUntil([&] { return !Alive(enemy); }, 1.5)) << name;
    ally.Require<FriendlyData>().Death();
  }
}

TEST_F(Ally, FiresAtABrickButNotAtTheBasesWall) {
  auto& ally = Place();
  PlaceBlock("Brick1", {6, 14}, ObstacleType::BaseWall);
  EXPECT_FALSE(game.RunUntil([&] { return ally.mIsFire; }, 2));
  // The wall brick is still there, so it is the new brick's type that draws the shot.
  PlaceBlock("Brick1", {6, 15});
  EXPECT_TRUE(game.RunUntil([&] { return ally.mIsFire; }, 0.5));
}

TEST_F(Ally, TurnsAtTheEdgeWithoutSteppingBack) {
  auto& ally = Place(DirCode::Left, 120);
  // One unit short of the left limit. At 60 frames a second a step at speed 120 would be 2 units,
  // so the ally cannot complete it.
  const Vec2 start{1 - ally.range().x, 0};
  ally.PlaceAt(start);
  game.Frame();
  EXPECT_EQ(PlaceOf(ally), start);
  EXPECT_NE(ally.mDir, DirCode::Left);
}

TEST_F(Ally, ALockoutFreesItFromATankButNotFromATurret) {
  Freeze(true);
  auto& ally = Place(DirCode::Up, 240);
  // Keeps the ally from shooting its way out: it must get clear of the enemy by driving.
  ally.mFirePro = 0;
  const Vec2 start = PlaceOf(ally);
  auto& enemy = Enemy("GreenNormalTank");
  game.Run(1.3);
  EXPECT_FALSE(ally.box().Overlaps(enemy.box()));

  enemy.tankData->MyDestory();
  ally.PlaceAt(start);
  PlaceTurret("Battery", kMiddle);
  game.Run(2);
  EXPECT_EQ(PlaceOf(ally), start);
}

TEST_F(Ally, ATrapStunsItForThreeSecondsAndDoesNotOutliveIt) {
  auto& ally = Place(DirCode::Up, 50);
  auto& record = ally.Require<FriendlyData>();
  Object& trap = DropOn(ally, "BossBullet/Boss1LaserTrap");
  // Two frames let the trap take hold. The ally must then stand still for 2.8 s and be moving
  // again by 3.2 s.
  game.Frames(2);
  const Vec2 place = PlaceOf(ally);
  game.Run(2.8);
  EXPECT_EQ(PlaceOf(ally), place);
  EXPECT_TRUE(record.mabiObject->activeInScene());
  game.Run(0.4);
  EXPECT_NE(PlaceOf(ally), place);

  ReturnToPool(trap);
  DropOn(ally, "BossBullet/Boss1LaserTrap");
  game.Frames(2);
  ASSERT_FALSE(ally.mCanMove);
  record.Death();
  ReturnToPool(trap);
  // The pool hands back the very same object, so a stun left over from its former life would show
  // here.
  ASSERT_EQ(&Place(), &ally);
  EXPECT_TRUE(ally.mCanMove);
  EXPECT_FALSE(record.mabiObject->active());
}

TEST_F(Ally, AStormHurtsAtOnceThenSoonThenEverySecond) {
  Freeze(true);  // The storm stands still.
  auto& record = Place().Require<FriendlyData>();
  record.mHp = 10;
  DropOn(record, "UI/Obstacles/ElectroTornado").Require<ElectroTornado>().mDamage = 1;
  // The checks fall at 0.1, 0.5, 0.7, 1.5 and 1.7 s in total. Damage thus lands before 0.1 s,
  // between 0.5 and 0.7 s, and between 1.5 and 1.7 s.
  for (const auto& [seconds, hp] : {std::pair{0.1, 9}, {0.4, 9}, {0.2, 8}, {0.8, 8}, {0.2, 7}}) {
    game.Run(seconds);
    EXPECT_EQ(record.mHp, hp);
  }
}

TEST_F(Ally, DiesToABulletOrAMineAndIsNotCountedAsAnEnemy) {
  for (const bool by_bullet : {true, false}) {
    auto& ally = Place();
    if (by_bullet) {
      FireEnemyBullet(Director().mAmyTankBG, "AmyTanksBullet/Shell", "Shell",
                      PlaceOf(ally) + Vec2{150, 0}, DirCode::Left, 1);
    } else {
      DropOn(ally, "Mine/MineFlameMid");
    }
    EXPECT_TRUE(game.RunUntil([&] { return !Alive(ally); }, 0.5));
    EXPECT_TRUE(Bullets().empty());
    // The dead ally must have left the list of movers; an entry that stayed would make the count
    // 2.
    EXPECT_EQ(MyCollider2DClass::Instance().mMoveThings.size(), 1U);
    EXPECT_EQ(PlayerData::Instance().mAmyNum, 0);
  }
}

}  // namespace
}  // namespace redoubt
