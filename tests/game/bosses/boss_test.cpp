/*
 * Puts bosses on the arena field and checks how they die, burn, steer and come back from the pool.
 * Each test takes a boss's components from its object, writes their fields directly to get an
 * exact starting state, then steps the game by frames or seconds and reads the same fields again.
 * Short numbers of health and damage make every expected value easy to work out by hand.
 */
#include "game/battle/collision_world.h"
#include "game/battle/hazards/mine_data.h"
#include "game/bosses/arena.h"
#include "game/data/player_data.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/pickups/coin.h"

namespace redoubt {
namespace {

using Boss = Arena;

constexpr std::string_view kDeathClip = "敌人死亡声音更大的爆炸音效";

TEST_F(Boss, DiesToBulletsPaysCoinsAndOpensTheExit) {
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    auto& boss = PutBoss(number).Require<AmyBossData>();
    // Two points of health against bullets of damage 1: the boss survives shot 0 and dies of shot
    // 1, so the exit may become active only after the second.
    boss.mHp = 2;
    // All six bosses fight in one game, so each round measures sounds and coins against its own
    // starting counts.
    const int deaths = game.TimesPlayed(kDeathClip);
    const size_t coins_before = Made("Coin").size();
    for (int shot = 0; shot < 2; ++shot) {
      auto& bullet =
          *SpawnPooled<NormalBullet>("PlayerTanksBullet/PlayerBullet1", {-300, 600}, layer());
      bullet.Launch({-300, 600}, DirCode::Right);
      bullet.Require<PlayerBulletData>().mDamage = 1;
      EXPECT_TRUE(boss.object().active());
      game.Frames(12);
      EXPECT_EQ(Director().mEnterBG->active(), shot == 1);
    }

    EXPECT_FALSE(boss.object().active());
    EXPECT_EQ(game.TimesPlayed(kDeathClip), deaths + 1);
    EXPECT_GE(Made("Coin").size() - coins_before, 20U);
    EXPECT_LE(Made("Coin").size() - coins_before, 29U);
    // The same size after each of the six deaths shows that no dead boss leaves an entry behind.
    EXPECT_EQ(MyCollider2DClass::Instance().mMoveThings.size(), 1U);
    EXPECT_TRUE(Made("Boss3RotationLaser").empty());
  }
}

TEST_F(Boss, BurnsOnlyWhileTheFlameLasts) {
  auto& boss = Calm(PutBoss(1)).Require<AmyBossData>();
  boss.mHp = 10;
  SpawnPooled<MineData>("Mine/MineFlameMid", {0, 600}, layer())->mDamage = 2;
  game.Run(0.2);
  EXPECT_EQ(boss.mHp, 8);
  // One hit takes 10 to 8. The four extra seconds would reveal a flame that went on hurting the
  // boss.
  game.Run(4);
  EXPECT_EQ(boss.mHp, 8);
}

TEST_F(Boss, TurnsAwayAtTheEdgeOfTheField) {
  auto& mover = Calm(PutBoss(1, {700, 0})).Require<AmyBossMove>();
  mover.mSpeed = 200;
  mover.mDir = DirCode::Right;
  // From 700 to 751 at speed 200 takes about 0.26 seconds, well inside the limit of 0.5.
  ASSERT_TRUE(game.RunUntil([&] { return mover.mDir != DirCode::Right; }, 0.5));
  EXPECT_EQ(mover.object().position().x, 751);
}

// Each at its own speed, up the open field, where nothing turns it but its clock.
TEST_F(Boss, KeepsItsHeadingForTenSecondsBetweenTurns) {
  MoveTankTo({880, -1160});
  std::vector<AmyBossMove*> bosses;
  for (int number = 1; number <= 6; ++number) {
    // The columns lie 300 apart, from x = -750 to 750, so that bosses going straight up do not
    // meet.
    Object& boss = *Director().PlaceBoss(Concat("Boss", number),
                                         {-750.0F + 300.0F * static_cast<float>(number - 1), -700});
    auto& mover = Calm(boss.Require<BossFire>()).Require<AmyBossMove>();
    mover.mDir = DirCode::Up;
    bosses.push_back(&mover);
  }
  game.Run(9.9);
  for (const AmyBossMove* mover : bosses) {
    SCOPED_TRACE(mover->object().name());
    EXPECT_EQ(mover->mDir, DirCode::Up);
    EXPECT_NEAR(mover->object().position().y, -700 + mover->mSpeed * 9.9, 1);
  }
  // This passes the ten-second mark: at 10.1 seconds a clock that restarted on time reads about
  // 0.1, while one that did not would still read over 10.
  game.Run(0.2);
  for (const AmyBossMove* mover : bosses) EXPECT_LT(mover->mChangeDirTime, 0.2);
}

TEST_F(Boss, ComesBackWholeAndFreeAfterARebuild) {
  BossFire& boss = PutBoss(3);
  auto& record = boss.Require<AmyBossData>();
  const float fresh = record.mHp;
  game.Run(1);
  ASSERT_EQ(boss.Require<AmyBossMove>().mCanMove, 1);
  record.BePlayerAtt(fresh - 1);
  QV_ObjectManager::Instance().UnSpawnAll();

  // The pool has to hand back the very same object, or the checks below would pass on a new boss
  // and say nothing about the reset.
  ASSERT_EQ(&PutBoss(3), &boss);
  EXPECT_EQ(record.mHp, fresh);
  EXPECT_EQ(boss.Require<AmyBossMove>().mCanMove, 0);
  EXPECT_FALSE(record.mWounds.front()->active());
}

}  // namespace
}  // namespace redoubt
