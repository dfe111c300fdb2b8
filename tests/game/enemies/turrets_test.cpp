/*
 * Checks when the normal, barrage and laser turrets attack and what destroys a turret. The firing
 * tests use each gun's own mAttInterval or its warning as the clock, then count shots or damage to
 * the player. The last test runs through the causes of death and rebuilds the arena after each, so
 * that every pass starts afresh.
 */
#include <map>

#include "game/battle/collision_world.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/enemies/turrets/turret_kinds.h"
#include "game/player/pickups/coin.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

using Turret = ArenaTest;

TEST_F(Turret, TheNormalOneOwesOneBurstToAPlayerWhoCameNear) {
  auto& gun = PlaceTurret("Battery", kMiddle).Require<AmyBatteryFire>();
  gun.mCreateBulletInterval = 0.1F;
  const auto fires_within = [&](double seconds) {
    return game.RunUntil([] { return !Bullets().empty(); }, seconds);
  };
  EXPECT_FALSE(fires_within(2 * gun.mAttInterval));

  PlacePlayer({8, 14});
  // Three frames near the turret are enough for it to owe a burst, which must come even though the
  // player has left. With 0.1 seconds between rounds, three rounds in four directions are out well
  // within the 0.4 seconds below. No second burst may follow.
  game.Frames(3);
  PlacePlayer({0, 0});
  EXPECT_TRUE(game.RunUntil([&] { return gun.mFire->active(); }, gun.mAttInterval));
  ASSERT_TRUE(fires_within(gun.mAttInterval));
  game.Run(0.4);
  std::map<DirCode, int> counts;
  for (const auto* bullet : Bullets()) ++counts[bullet->mDir];
  EXPECT_EQ(counts.size(), 4U);
  for (const auto& [dir, count] : counts) EXPECT_EQ(count, 3);

  ASSERT_TRUE(game.RunUntil([] { return Bullets().empty(); }));
  EXPECT_FALSE(fires_within(2 * gun.mAttInterval));
}

TEST_F(Turret, TheBarrageOneFiresARingOfTwelveUnlessFrozen) {
  const auto& gun = PlaceTurret("BarrageBattery", kMiddle).Require<AmyBarrageBatteryFire>();
  Freeze(true);
  game.Run(gun.mAttInterval + 0.2);
  EXPECT_TRUE(Driver::All<AmyBarrageMove>().empty());

  Freeze(false);
  game.Run(gun.mAttInterval + 0.2);
  const auto shots = Driver::All<AmyBarrageMove>();
  ASSERT_EQ(shots.size(), 12U);
  Vec2 balance;
  for (const auto* shot : shots) balance += PlaceOf(*shot) - PlaceOf(gun);
  EXPECT_LT(Length(balance), 1);
}

TEST_F(Turret, TheLaserHitsAPlayerWhoStaysInAnyQuadrantAndMissesOneWhoMoves) {
  PlaceTurret("LaserBattery", kMiddle);
  const auto warned = [] { return Driver::IsShown("Warning(Clone)"); };
  float hits = 0;
  // The last aim has no length.
  for (const Vec2 offset : {Vec2{4, 7}, {-5, 2}, {-2, -6}, {6, -4}, {0, 0}}) {
    PlacePlayer(kMiddle + offset);
    ASSERT_TRUE(game.RunUntil(warned, 20));
    game.Run(1.5);
    EXPECT_EQ(DamageToPlayer(), ++hits) << offset.x << ' ' << offset.y;
  }

  PlacePlayer(kMiddle + Vec2{4, 7});
  ASSERT_TRUE(game.RunUntil(warned, 20));
  // The player moves after the warning has appeared. The beam must still go to the old place, so
  // the aim is settled by then and the damage stays as it was.
  PlacePlayer(kMiddle + Vec2{-4, 7});
  game.Run(1.5);
  EXPECT_EQ(DamageToPlayer(), hits);
}

TEST_F(Turret, DiesToBulletsMinesAndBalls) {
  for (const std::string_view cause : {"PlayerTanksBullet/PlayerBullet1", "Mine/MineNextBomb",
                                       "Mine/MineFlameMid", "UI/Obstacles/Stabball"}) {
    SCOPED_TRACE(cause);
    auto& record = PlaceTurret("Battery", kMiddle).Require<AmyBatterysData>();
    if (cause.starts_with("PlayerTanksBullet")) {
      // The bullet is given all of the turret's hit points as damage, so one hit destroys it; the
      // other causes must manage with their own damage.
      ShootAt(record.object(), DirCode::Up, record.mHp);
    } else {
      DropOn(record, cause);
    }
    ASSERT_TRUE(game.RunUntil([&] { return !Alive(record); }, 0.2));
    EXPECT_EQ(Driver::All<CoinMove>().size(), 2U);
    EXPECT_EQ(PlayerData::Instance().mAmyNum, 0);
    EXPECT_FALSE(MyCollider2DClass::Instance().HoldsFixed(record.object()));
    EXPECT_EQ(record.mHp, record.mMaxHp);
    // Clears away the coins as well; otherwise the next pass would count more than its own two.
    Rebuild();
  }
}

}  // namespace
}  // namespace redoubt
