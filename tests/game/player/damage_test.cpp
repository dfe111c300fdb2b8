/*
 * Hurts the player's tank and checks what it loses, what protects it and how it comes back. Touch
 * lays a tagged trigger on the tank for two frames, and Shoot and Paralyse are Touch with bullet
 * data added. Most tests depend on exact waits, because a hit, a shield, a paralysis and a revival
 * each change for a time what the next hit does. CanDrive is itself an action: it steers upwards
 * for 0.1 s, so it moves the tank and uses up time.
 */
#include <gtest/gtest.h>

#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "game/battle/base.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

class PlayerDamage : public GameTest {
 protected:
  void SetUp() override { StartBattle(game); }

  // Lays a trigger with that tag on the tank for a moment.
  void Touch(const std::string& tag, const std::string& components = "") {
    // The components are pasted into the JSON right after the Trigger entry, so a text that is not
    // empty has to begin with a comma.
    Object& probe = SpawnJson(
        game, Concat(R"({"tag": ")", tag, R"(", "components": {"Trigger": {})", components, "}}"));
    probe.SetPosition(Director().mPlayerTank->position());
    game.Frames(2);
    probe.Destroy();
  }
  void Shoot() { Touch("AmyBullet", R"(, "AmyBulletData": {"mDamage": 5})"); }
  void Paralyse() { Touch("DanMuBullet", R"(, "AmyBulletData": {"mType": 4})"); }

  bool CanDrive() {
    const Vec2 before = PlayerMover().proposed();
    Drive(game, MoveDir::Up, 0.1);
    return PlayerMover().proposed() != before;
  }
};

TEST_F(PlayerDamage, AHitCostsOneLevelAndThenSparesTheTankForASecond) {
  for (const char* tag : {"AmyBullet", "DanMuBullet", "MineBoom", "MineFlame", "Daodan"}) {
    PlayerRecord().SetShape(TankShape::Level2);
    Touch(tag, R"(, "AmyBulletData": {"mDamage": 5})");
    // The second shot comes about 0.8 s after the hit and must be spared. The 0.3 s below go past
    // the full second, so the next tag finds the tank open to harm again.
    game.Run(0.8);
    Shoot();
    EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level1) << tag;
    EXPECT_EQ(PlayerRecord().mHp, 2);
    game.Run(0.3);
    EXPECT_FALSE(PlayerRecord().IsWudi());
  }
}

TEST_F(PlayerDamage, ASpikedBallHurtsOnlyWhileItRolls) {
  PlayerRecord().SetShape(TankShape::Level2);
  auto& ball = Director()
                   .CreateStabballObstacles("Stabball", {3, 16}, ObstacleType::SpikedBall, 1)
                   ->Require<Stabball>();
  // The ball is at rest, and half a second on top of it does no damage.
  PlacePlayer({3, 16});
  game.Run(0.5);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level2);

  PlacePlayer({3, 12});
  // Fired from below, the shot sets the ball rolling; the tank is then moved to row 19, ahead of
  // it.
  game.TapKey(Key::Space);
  ASSERT_TRUE(game.RunUntil([&] { return ball.mCanMove; }, 1));
  PlacePlayer({3, 19});
  game.Run(0.8);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level1);
}

TEST_F(PlayerDamage, TheShieldStopsShotsAndParalysisUntilItEnds) {
  PlayerRecord().SetProtectorZhao(true, 1);
  Shoot();
  Paralyse();
  EXPECT_TRUE(Driver::IsShown("Tank1(Clone)/Shield"));
  EXPECT_TRUE(CanDrive());
  game.Run(1);
  EXPECT_FALSE(Driver::IsShown("Tank1(Clone)/Shield"));
  // The same shot now kills, so it was the shield that stopped the first one.
  Shoot();
  EXPECT_TRUE(PlayerRecord().mIsDead);
}

TEST_F(PlayerDamage, ParalysisHoldsTheTankAndItsGunForThreeSeconds) {
  Paralyse();
  game.TapKey(Key::Space);
  game.Run(2.5);
  EXPECT_FALSE(CanDrive());
  EXPECT_EQ(game.TimesPlayed("主角开火"), 0);
  EXPECT_TRUE(Driver::IsShown("Tank1(Clone)/Sparks"));
  game.Run(0.5);
  EXPECT_TRUE(CanDrive());
  EXPECT_FALSE(Driver::IsShown("Tank1(Clone)/Sparks"));
}

TEST_F(PlayerDamage, ATankThatWinsParalysedDrivesInTheNextStage) {
  Paralyse();
  ASSERT_TRUE(WinStage(game));
  game.Run(0.5);
  game.Tap("WinPanel/Window/Restart");
  EXPECT_TRUE(CanDrive());
  EXPECT_FALSE(Driver::IsShown("Tank1(Clone)/Sparks"));
}

TEST_F(PlayerDamage, TheEndOfAParalysisDoesNotSetAWreckRolling) {
  Paralyse();
  game.Run(2.7);
  Shoot();
  // The paralysis would end at 3 s. The tank is shot at about 2.7 s and tested at about 3.1 s,
  // when that end has passed.
  game.Run(0.4);
  EXPECT_FALSE(CanDrive());
}

TEST_F(PlayerDamage, ARunsFreeChargeRevivesOnceAndTheNextDeathCostsTheAbilities) {
  MainTankAData& tank = PlayerRecord();
  tank.SetAutoBullet();
  tank.SetBulletRotation();
  Shoot();
  EXPECT_FALSE(PlayerMover().mNowSprite->active());
  game.Run(1.1);
  EXPECT_TRUE(PlayerMover().mNowSprite->active());
  EXPECT_TRUE(tank.bAutoFire);
  // The revival comes about a second after the death, and 2.6 s later its invincibility still
  // holds. The shot after another 0.5 s kills.
  game.Run(2.6);
  Shoot();
  EXPECT_FALSE(tank.mIsDead);

  game.Run(0.5);
  Shoot();
  game.Run(1.1);
  EXPECT_TRUE(Driver::IsShown("RevivePanel"));
  EXPECT_EQ(Time::Scale(), 0);
  // Both abilities are gone: the rotating bullet has vanished, and the fire button is back because
  // automatic fire has ended.
  EXPECT_FALSE(Driver::IsShown("RotatingBullet"));
  EXPECT_TRUE(Driver::IsShown("FireBtn"));
}

TEST_F(PlayerDamage, AChargeDoesNotCallOffTheLossOfTheBase) {
  Director().mPlayerBase->Require<BaseData>().mHp = 0;
  // The tank is hit while the loss of the base is already under way, so its own revival falls into
  // the middle of that defeat.
  game.Run(0.6);
  Shoot();
  game.Run(1);
  game.Tap("ForCoins");  // Without coins, but it lets game time run.
  game.Run(2);
  EXPECT_TRUE(Driver::IsShown("RevivePanel"));
  EXPECT_FALSE(CanDrive());
}

// The trigger is pulled just before the tank dies, at its wreck, and just before the base falls.
TEST_F(PlayerDamage, ARevivedTankFiresOnlyWhenAskedAfterItsRevival) {
  // Two charges cover the two deaths of the tank; the fall of the base is then answered through
  // the panel.
  PlayerRecord().bCanRelive = 2;
  int shots = ShotsFired();
  const auto revive_and_ask = [&] {
    ASSERT_TRUE(
        game.RunUntil([] { return !PlayerRecord().mIsDead && PlayerData::Instance().canOper; }));
    game.Run(0.3);
    // A shot that nobody asked for after the revival would already show here. The count is
    // captured by reference, so it carries on from one round to the next.
    EXPECT_EQ(ShotsFired(), shots);
    game.TapKey(Key::Space);
    game.Run(1);
    EXPECT_EQ(ShotsFired(), ++shots);
    game.Run(3);  // Past the revival's invincibility.
  };

  game.TapKey(Key::Space);
  Shoot();
  revive_and_ask();

  Shoot();
  game.Run(0.75);
  game.TapKey(Key::Space);
  revive_and_ask();

  game.TapKey(Key::Space);
  Director().mPlayerBase->Require<BaseData>().mHp = 0;
  game.Run(1.3);
  game.Tap("RevivePanel/Window/ForVideo");
  revive_and_ask();
}

TEST_F(PlayerDamage, NothingHurtsAfterTheWin) {
  PlayerRecord().SetShape(TankShape::Level2);
  ASSERT_TRUE(WinStage(game));
  Shoot();
  PlayerRecord().OnBeAttacked(10);
  PlayerRecord().mHp = 0;  // As if it had been hit in the very step of the win.
  game.Run(2);
  EXPECT_FALSE(PlayerRecord().mIsDead);
  // The win saves the level. The next battle starts from it, with level 2 and its 3 hit points.
  EXPECT_EQ(Preferences::GetInt("saveSuperTank"), 2);
  EXPECT_FALSE(Driver::IsShown("RevivePanel"));
  game.Tap("WinPanel/Window/Restart");
  game.Run(2);
  EXPECT_EQ(PlayerRecord().tankShape, TankShape::Level2);
  EXPECT_EQ(PlayerRecord().mHp, 3);
}

}  // namespace
}  // namespace redoubt
