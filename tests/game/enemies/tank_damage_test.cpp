/*
 * Checks what bullets, mines, flames, rolling balls and bosses do to enemy tanks, and how shields
 * change that. Each test takes a tank's record through Target(), which fixes its hit points,
 * brings a source of damage onto it and runs the game for a set time before reading the record.
 * Dead or removed tanks return to a pool with their records, so several checks look at what a
 * reused record still holds.
 */
#include <cmath>

#include "game/battle/collision_world.h"
#include "game/battle/hazards/mine_data.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/player/pickups/coin.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

class EnemyDamage : public ArenaTest {
 protected:
  static AmyTanksData& Target(const std::string& name, float hp) {
    // Both values are set because a record is refilled to its maximum when the tank dies; the
    // first test reads 2 again after the death.
    AmyTanksData& record = *Enemy(name).tankData;
    record.mHp = record.mMaxHp = hp;
    return record;
  }

  static MineData& MinePiece(const Component& target, std::string_view path) {
    auto& piece = DropOn(target, path).Require<MineData>();
    piece.mDamage = 2;
    return piece;
  }
};

TEST_F(EnemyDamage, ADeathPaysCoinsByTalentAndLeavesNothingBehind) {
  PlayerData::Instance().SetTalentLevel(TalentId::CoinsPerKill, 2);
  auto& record = Target("GreenMiddleTank", 2);
  ShootAt(record.object());
  game.Run(0.2);
  EXPECT_EQ(record.mHp, 1);

  // The killing shot lands during a freeze, which must neither protect the tank nor hold back its
  // blast and coins.
  Freeze(true);
  ShootAt(record.object());
  ASSERT_TRUE(game.RunUntil([&] { return !Alive(record); }, 0.3));
  EXPECT_TRUE(game.IsShown("BaseBlast(Clone)"));
  EXPECT_EQ(PlayerData::Instance().mAmyNum, 0);
  EXPECT_EQ(MyCollider2DClass::Instance().mMoveThings.size(), 1U);
  EXPECT_EQ(record.mHp, 2);
  const auto coins = Driver::All<CoinMove>();
  EXPECT_EQ(coins.size(), 3U);
  for (const CoinMove* coin : coins) EXPECT_EQ(coin->mAddMoney, record.mAddMoney);
}

TEST_F(EnemyDamage, AFlameBurnsSoonAndThenEverySecondUntilItGoesOut) {
  auto& record = Target("GreenHeavyTank", 10);
  // The flame lasts 1.5 seconds and takes 2 points a time: once shortly after contact and once a
  // second later, so 10 falls to 8 and then 6. A third burn would come after it has gone out.
  MinePiece(record, "Mine/MineFlameMid").mPlayPro = 1.5F;
  game.Frames(3);
  EXPECT_EQ(record.mHp, 10);
  game.Run(0.2);
  EXPECT_EQ(record.mHp, 8);
  game.Run(3);
  EXPECT_EQ(record.mHp, 6);
}

TEST_F(EnemyDamage, OnlyARollingBallKills) {
  for (const bool rolling : {false, true}) {
    auto& record = Target("GreenHeavyTank", 10);
    auto& ball = DropOn(record, "UI/Obstacles/Stabball").Require<Stabball>();
    ball.Reset();
    ball.mCanMove = rolling;
    game.Frames(3);
    EXPECT_EQ(Alive(record), !rolling);
    ReturnToPool(ball.object());
    KillEnemies();
    game.Frame();
  }
}

TEST_F(EnemyDamage, TheShieldIsUpForFourSecondsInNineOfUnfrozenTime) {
  auto& record = Target("ProtectorHeavyTank", 10);
  const auto up_after = [&](double seconds) {
    game.Run(seconds);
    return record.wudiObject->active();
  };
  // Counted in unfrozen seconds, the shield rises at 4, falls at 8 and rises again at 13. The six
  // frozen seconds don't count, so it is still up at 7.9.
  EXPECT_FALSE(up_after(3.9));
  EXPECT_TRUE(up_after(0.2));
  Freeze(true);
  EXPECT_TRUE(up_after(6));
  Freeze(false);
  EXPECT_TRUE(up_after(3.8));
  EXPECT_FALSE(up_after(0.2));
  EXPECT_FALSE(up_after(4.8));
  EXPECT_TRUE(up_after(0.2));
}

TEST_F(EnemyDamage, ARaisedShieldStopsAllButABoss) {
  auto& record = Target("ProtectorHeavyTank", 10);
  // Whatever its name suggests, this call leaves the shield raised, which spares the tests the
  // wait of four seconds.
  record.OnRemoveWudi();
  ShootAt(record.object());
  MinePiece(record, "Mine/MineNextBomb");
  MinePiece(record, "Mine/MineFlameMid");
  game.Run(0.5);
  EXPECT_EQ(record.mHp, 10);
  EXPECT_TRUE(Driver::All<AmyBarrageMove>().empty());

  PlaceBoss(1, kMiddle);
  game.Frames(3);
  EXPECT_FALSE(Alive(record));
}

TEST_F(EnemyDamage, TheReboundingShieldAnswersWithARingOfEight) {
  auto& record = Target("ProtectorHeavyTank2", 10);
  record.OnRemoveWudi();
  ShootAt(record.object());
  game.Run(0.3);
  EXPECT_EQ(record.mHp, 10);
  const auto shots = Driver::All<AmyBarrageMove>();
  ASSERT_EQ(shots.size(), 8U);
  // The offsets of shots spread evenly around the tank cancel out, so their sum stays near zero; a
  // gap or a doubled shot would leave a remainder.
  Vec2 balance;
  for (const auto* shot : shots) balance += PlaceOf(*shot) - PlaceOf(record);
  EXPECT_LT(Length(balance), 1);
}

TEST_F(EnemyDamage, ATankTakenByARebuildComesBackWholeUnshieldedAndNotBurning) {
  auto& record = Target("ProtectorHeavyTank", 10);
  MinePiece(record, "Mine/MineFlameMid");
  game.Run(0.3);
  record.OnRemoveWudi();
  ASSERT_LT(record.mHp, 10);
  Rebuild();

  // The same record has to come back from the pool, or the checks below would say nothing about
  // leftovers. The 3.5 seconds are long enough for a leftover flame to burn again and short enough
  // to end before the shield first rises on its own at 4.
  ASSERT_EQ(Enemy("ProtectorHeavyTank").tankData, &record);
  game.Run(3.5);
  EXPECT_EQ(record.mHp, 10);
  EXPECT_EQ(record.isWudi, AmyWudi::None);
  EXPECT_FALSE(record.wudiObject->active());
}

}  // namespace
}  // namespace redoubt
