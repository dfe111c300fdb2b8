/*
 * Fires the tank's weapons in a running battle and checks the rate, direction, speed, damage and
 * reach of what leaves the gun. Every test starts with the tank in the same cell, and most call
 * Shoot() to get a fresh shell to look at. Upgrades are switched on through the player's record,
 * and their effect is read from the next projectiles.
 */
#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/player/bullets/angled_bullets.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class PlayerWeapons : public GameTest {
 protected:
  void SetUp() override {
    StartBattle(game);
    PlacePlayer({3, 12});
  }

  // Returns the first live shell, which is the new one only because earlier shells have had 3 s to
  // vanish. Shells are reused, so read what you need before the next call. If none appears within
  // a second, at(0) throws.
  NormalBullet& Shoot() {
    game.Run(3);  // The last shell has burst.
    game.TapKey(Key::Space);
    game.RunUntil([] { return !Driver::All<NormalBullet>().empty(); }, 1);
    return *Driver::All<NormalBullet>().at(0);
  }
};

TEST_F(PlayerWeapons, RequestsWithinTheReloadTimeAreDropped) {
  // The reload time lies between the two pauses: a second press after 0.5 s is lost, and after 0.8
  // s it fires.
  for (const auto& [pause, shots] : {std::pair(0.5, 1), {0.8, 2}}) {
    const int before = ShotsFired();
    game.TapKey(Key::Space);
    game.Run(pause);
    game.TapKey(Key::Space);
    game.Run(2);
    EXPECT_EQ(ShotsFired() - before, shots) << pause;
  }
}

TEST_F(PlayerWeapons, ShellsFlyWhereTheTankFacesAndBurstAtTheRim) {
  for (const auto& [input, dir] : {std::pair(MoveDir::Up, DirCode::Up),
                                   {MoveDir::Down, DirCode::Down},
                                   {MoveDir::Left, DirCode::Left},
                                   {MoveDir::Right, DirCode::Right}}) {
    Drive(game, input, 0.05);
    const Object& shell = Shoot().object();
    ASSERT_TRUE(game.RunUntil([&] { return !shell.active(); }, 2));
    const float rim = IsVertical(dir) ? 1192 : 930;
    // The dot product measures distance along the flight, so a shell going down to y = -1200
    // counts as 1200. Accepted are 1192 to 1232 vertically and 930 to 970 sideways.
    EXPECT_NEAR(Dot(shell.position().xy(), Along(dir)), rim + 20, 20);
    EXPECT_TRUE(Driver::IsShown("GroundBlastA(Clone)"));
  }
}

TEST_F(PlayerWeapons, UpgradesChangeTheShell) {
  const float plain_speed = Shoot().mSpeed;
  PlayerRecord().SetBulletSpeed();
  EXPECT_EQ(Shoot().mSpeed, 1.5F * plain_speed);
  EXPECT_EQ(Shoot().mSpeed, 1.5F * plain_speed) << "a reused shell must not get faster again";

  PlayerRecord().SetShape(TankShape::Level2);
  const NormalBullet& heavy = Shoot();
  EXPECT_EQ(heavy.object().name(), PlayerMover().mBulletName[2] + "(Clone)");
  EXPECT_EQ(heavy.Require<PlayerBulletData>().mDamage, 3);

  PlayerRecord().bFireBullte = true;
  EXPECT_EQ(Shoot().Require<PlayerBulletData>().mType, PlayerBulletType::Fire);
}

TEST_F(PlayerWeapons, AShellStopsAtTheFirstEnemyAndTheCrescentAtNothing) {
  PlayerData::Instance().bPause = true;
  // The iron stands between the two enemies, so the crescent must pass through the near tank and
  // the iron to hurt the far one.
  PlaceBlock("Iron1", {3, 18}, ObstacleType::Iron);
  auto& near = PlaceEnemy("GreenNormalTank", {3, 16}).Require<AmyTanksData>();
  auto& far = PlaceEnemy("GreenNormalTank", {3, 20}).Require<AmyTanksData>();
  near.mHp = far.mHp = 10;

  Shoot();
  game.Run(1);
  EXPECT_EQ(near.mHp, 9);
  EXPECT_EQ(far.mHp, 10);

  PlayerRecord().SetBulletYueya();
  // No key is pressed here: the crescent comes by itself, and none may be left in flight after
  // these 8 s.
  game.Run(5 + 3);
  EXPECT_LT(near.mHp, 9);
  EXPECT_LT(far.mHp, 10);
  EXPECT_TRUE(Driver::All<YueYaBullet>().empty());
}

TEST_F(PlayerWeapons, TheBarrageLeavesByTheFlanksAndDiagonalsAtItsTalentsInterval) {
  // The talent has to be set first, because the interval is worked out once in the next line and
  // handed over as a number.
  PlayerData::Instance().SetTalentLevel(TalentId::BarrageInterval, 2);
  PlayerRecord().SetDanmu(true, MainTankAData::BarrageInterval());
  for (const MoveDir facing : {MoveDir::Up, MoveDir::Left}) {
    Drive(game, facing, 0.05);
    game.Run(9.5);
    EXPECT_TRUE(Driver::All<BarrageMove>().empty());
    game.Run(0.5);
    const auto pellets = Driver::All<BarrageMove>();
    EXPECT_EQ(pellets.size(), 6U);
    const Vec2 gun = Along(*PlayerMover().Facing());
    for (const BarrageMove* pellet : pellets) {
      const Vec2 flight = Normalized(pellet->point() - PlayerMover().proposed());
      // This is the cosine of the angle to the gun: a diagonal pellet gives about 0.71 and passes,
      // one straight ahead gives 1 and fails.
      EXPECT_LT(std::abs(Dot(flight, gun)), 0.75F);
    }
  }
}

TEST_F(PlayerWeapons, AutomaticFireShootsOnceASecondAndIgnoresTheTrigger) {
  PlayerRecord().SetAutoBullet();
  game.Run(0.8);
  game.TapKey(Key::Space);
  game.Run(0.25);
  EXPECT_EQ(ShotsFired(), 1);
  game.Run(2.5);
  // Four shots fit into about 3.55 s at one a second because the first leaves well before a full
  // second is up.
  EXPECT_EQ(ShotsFired(), 4);
}

}  // namespace
}  // namespace redoubt
