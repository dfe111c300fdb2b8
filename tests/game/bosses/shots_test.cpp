/*
 * Fires single enemy shots, without a boss, and follows them to their end: bolts, bombs, bursting
 * balls and orbs. Shots are spawned straight from the pool, given a start and a target, and then
 * timed against distances and speeds chosen to give round numbers. Made and Only look at what
 * exists now, while Watch gathers sightings in seen, which also keeps what has come and gone in
 * the meantime.
 */
#include "engine/contact/trigger.h"
#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/bosses/arena.h"
#include "game/bosses/shots/burst_ball.h"
#include "game/bosses/shots/slow_orb.h"
#include "game/bosses/shots/storm_orb.h"
#include "game/data/player_data.h"
#include "game/enemies/shots/barrage_shot.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/enemies/shots/magnetic_bomb.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/enemies/shots/warning_line.h"
#include "game/player/bullets/straight_bullets.h"

namespace redoubt {
namespace {

class EnemyShots : public Arena {
 protected:
  template <class T>
  static T& Spawn(std::string_view name, Vec2 at) {
    return SpawnBossShot(layer(), name, at).Require<T>();
  }

  // Checks that these shots fly away from `centre` at equal angles, starting along +x.
  static void ExpectRing(const std::vector<Object*>& shots, size_t count, Vec2 centre) {
    // A failed ASSERT leaves this helper at once, so the loop below does not index past the end of
    // a short list.
    ASSERT_EQ(shots.size(), count);
    for (size_t i = 0; i < count; ++i) {
      // With eight shots, number 2 is expected at 2 * pi * 2 / 8, a quarter turn from +x, which is
      // straight up. The shots must be listed in the order of their angles. The tolerance of 0.1
      // is about 6 degrees, far less than the 45 between neighbours.
      const Vec2 expected = Heading(2 * kPi * static_cast<float>(i) / static_cast<float>(count));
      EXPECT_LT(Distance(Normalized(shots[i]->position().xy() - centre), expected), 0.1) << i;
    }
  }
};

TEST_F(EnemyShots, ABoltGrowsAndPassesThroughTheBaseAndItsWalls) {
  const auto& base = Director().mPlayerBase->Require<BaseData>();
  const float whole = base.mHp;
  FireLaserBolt(layer(), "AmyBatteryBullet/Laser", {0, 0}, {0, -1}, 1);
  const auto& trigger = Only("Laser").Require<Trigger>();
  // The trigger starts with no length and grows as the bolt flies. The checks at 4.9 and 5.1
  // seconds enclose the moment when it stops running.
  EXPECT_EQ(trigger.size.y, 0);
  game.Run(4.9);
  EXPECT_FLOAT_EQ(trigger.size.y, 217.8F);
  EXPECT_TRUE(trigger.running());
  EXPECT_EQ(base.mHp, whole);
  game.Run(0.2);
  EXPECT_FALSE(trigger.running());
}

TEST_F(EnemyShots, ABarrageShotIsSpentOnTheTank) {
  MoveTankTo({0, 0});
  // With the protection on, the hit might not reach mHp, which has to go from 3 to 2.
  PlayerRecord().SetProtectorZhao(false, 0);
  PlayerRecord().mHp = 3;
  FireBarrageShot(layer(), "BarrageBatteryBullet", "Ring", {-200, 0}, 0);
  game.Run(0.6);
  EXPECT_EQ(PlayerRecord().mHp, 2);
  EXPECT_TRUE(Made("BarrageBatteryBullet").empty());
}

TEST_F(EnemyShots, ABombStopsAtTheEdgeAndLeavesATrapThatTheTankUsesUp) {
  auto& bomb = Spawn<AmyLaserBallMove>("Boss1LaserBall", {700, 0});
  bomb.mSpeed = 800;
  // Although thrown at x = 800, the bomb must put its mark, its boom and its trap at 875, the
  // edge.
  bomb.Throw({700, 0}, {800, 0});
  game.Run(0.1);
  EXPECT_NEAR(bomb.mMark->worldPosition().x, 875, 0.1);
  game.Run(1);
  EXPECT_EQ(Only("Boss1LaserBoom").position().x, 875);
  game.Run(0.5);
  EXPECT_EQ(Only("Boss1LaserTrap").position().x, 875);

  PlayerRecord().SetProtectorZhao(false, 0);
  MoveTankTo({650, 0});
  // The tank starts left of the trap and drives into it: it must come out caught but alive, and
  // the trap must be gone.
  Drive(game, MoveDir::Right, 0.4);
  EXPECT_TRUE(PlayerRecord().mabiObject->active());
  EXPECT_FALSE(PlayerRecord().mIsDead);
  EXPECT_TRUE(Made("Boss1LaserTrap").empty());
}

TEST_F(EnemyShots, ABombThatLandsOnTheBaseDoesItNoHarm) {
  const auto& base = Director().mPlayerBase->Require<BaseData>();
  const float whole = base.mHp;
  Spawn<AmyLaserBallMove>("Boss1LaserBall", {}).Throw({}, base.object().position().xy());
  // The boom may be over by the end of the four seconds, so the test counts sightings instead of
  // living objects.
  Watch(4);
  EXPECT_EQ(seen["Boss1LaserBoom"].size(), 1U);
  EXPECT_EQ(base.mHp, whole);
}

TEST_F(EnemyShots, BallsBurstIntoRingsAtTheirTargets) {
  const Vec2 target{300, 400};
  Spawn<AmyBoss2LaserBall>("Boss2LaserBall", {}).SetData(target, 0, 0);
  Spawn<ThrownShot>("Boss3LaserBall", {}).Throw({}, target);
  game.Run(2);
  ExpectRing(Made("Boss2LaserBullet"), 8, target);
  ExpectRing(Made("AmyBoss3FireBullet"), 6, target);
}

TEST_F(EnemyShots, TwoBulletsAtOnceBurstABallEarlyAndOnce) {
  Spawn<AmyBoss2LaserBall>("Boss2LaserBall", {}).SetData({0, 1000}, 0, 0);
  // The bullets fly side by side, 20 to either side of the ball's path, to hit it in the same
  // frame. A ball that burst once for each of them would leave 16 shots instead of 8.
  for (const float x : {-20.0F, 20.0F}) {
    SpawnPooled<NormalBullet>("PlayerTanksBullet/PlayerBullet1", {x, 0}, layer())
        ->Launch({x, 0}, DirCode::Up);
  }
  game.Frames(3);
  EXPECT_EQ(Made("Boss2LaserBullet").size(), 8U);
  EXPECT_TRUE(Made("BrikBoom").empty());
}

TEST_F(EnemyShots, ATargetAtDistanceZeroEndsLikeAnyOther) {
  // Start and target coincide, so there is no direction to derive from their difference; dividing
  // by that zero length would give NaN.
  const Vec2 at{200, 300};
  Spawn<AmyBoss2LaserBall>("Boss2LaserBall", at).SetData(at, at.x, at.y);
  Spawn<AmyBoss4LaserBallMove>("Boss4LaserBall", at).OnInit(at.x, at.y, 0, 0);
  Spawn<AmyBoss5LaserBallMove>("Boss5LaserBall", at).OnInit(at.x, at.y, 0, 0);
  const Aim aim = AimAt(at, at);
  WarnOfBolt(layer(), aim);
  FireLaserBolt(layer(), "AmyBatteryBullet/Laser", at, aim.direction, 1);

  Watch(16);

  for (const auto& [name, sightings] : seen) {
    for (const Sighting& sighting : sightings) {
      // A NaN or an infinity in the position or in the angle carries through the sum, so one check
      // covers both.
      EXPECT_TRUE(std::isfinite(Length(sighting.position) + sighting.angle)) << name;
    }
    // Every kind of object seen must also have ended by now, including whatever the shots left
    // behind.
    EXPECT_TRUE(Made(name).empty()) << name;
  }
  EXPECT_EQ(seen["Boss2LaserBullet"].size(), 8U);
}

TEST_F(EnemyShots, AStormOrbClearsTheGroundAndFiresThreeWarnedColumnsUnlessFrozen) {
  const Ref<Object> iron = Director().CreateObstacles("Brick1", {0, 600}, ObstacleType::Iron);
  auto& orb = Spawn<AmyBoss5LaserBallMove>("Boss5LaserBall", {});
  orb.mSpeed = 120;
  // At speed 120 the flight over 600 units takes 5 seconds, and the first column follows at about
  // 6. The iron block stands at the target, where the orb must remove it.
  orb.OnInit(0, 0, 0, 600);
  Watch(7);
  EXPECT_FALSE(iron->active());
  // The freeze runs from second 7 to 11. Columns come at about 6 and 14, so the one between them,
  // due near 10, falls into the freeze: three warnings, but two columns.
  PlayerRecord().SetTimePaused(true, 4);
  Watch(7.3);

  const auto& warnings = seen["Warning"];
  const auto& columns = seen["Boss5LaserColumn"];
  ASSERT_EQ(warnings.size(), 3U);
  ASSERT_EQ(columns.size(), 2U);
  EXPECT_NEAR(columns[0].time, 6, 0.1);
  EXPECT_NEAR(columns[1].time, 14, 0.1);
  // The second column matches the third warning, which shows that the middle one was dropped and
  // not merely delayed.
  EXPECT_EQ(columns[1].angle, warnings[2].angle);
  EXPECT_TRUE(Made("Boss5LaserBall").empty());
  EXPECT_EQ(Made("Boss5LaserBoom").size(), 1U);
}

TEST_F(EnemyShots, ASlowOrbTakenAwayEarlyGetsItsFullTimeInItsNextLife) {
  auto& orb = Spawn<AmyBoss4LaserBallMove>("Boss4LaserBall", {});
  orb.mSpeed = 120;
  orb.OnInit(0, 0, 0, 120);
  // One second of flight (120 units at speed 120) and five at the target, so the first life ends
  // in the middle of the orb's stay.
  game.Run(6);
  ReturnToPool(orb.object());

  // This relies on the pool returning the same orb with its speed of 120 kept: 600 units take 5
  // seconds. The stay then lasts about ten, to second 15. A timer left over from the first life
  // would end it around second 10.
  Spawn<AmyBoss4LaserBallMove>("Boss4LaserBall", {}).OnInit(0, 0, 600, 0);
  game.Run(4.9);
  EXPECT_FALSE(orb.rotationObj->active());
  game.Run(10);
  EXPECT_TRUE(orb.rotationObj->activeInScene());
  game.Run(0.3);
  EXPECT_FALSE(orb.object().active());
}

}  // namespace
}  // namespace redoubt
