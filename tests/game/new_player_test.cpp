/*
 * Plays two long journeys: one claims gifts, shops, loses and revives, the other breaks off an
 * arcade run and resumes it. The helpers act through taps and wait for panels with Appears. A
 * fatal assertion merely returns from its helper, so the tests wrap those calls in
 * ASSERT_NO_FATAL_FAILURE to stop as well. A second Launch reboots the game, and what is on screen
 * afterwards shows what was saved.
 */
#include "game/config/config_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/menu_test.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Plays from the logo on, as a stranger would: by touches on what the screen shows.
class NewPlayer : public MenuTest {
 protected:
  void Launch() {
    Reboot();
    // A turret's fire runs down the right edge, two columns from the player.
    MapConfig map = DrawMap({"             .", "", "", "", "", "           P"});
    map.paoTaiNum1 = 1;
    UseMap(1, map);
    game.Open();
    ASSERT_TRUE(Appears("StartBtn"));
  }

  // Waits up to 20 s for the path to show, or to vanish if shown is false. It then runs
  // kPopSeconds more in either case, so a caller can tap straight away.
  bool Appears(std::string_view path, bool shown = true) {
    const bool came = game.RunUntil([&] { return Driver::IsShown(path) == shown; }, 20);
    game.Run(kPopSeconds);
    return came;
  }

  void ClaimGifts() {
    ASSERT_TRUE(Appears("DailyGiftPanel"));
    Tap("DailyGiftPanel/Window/Claim");
    ASSERT_TRUE(Appears("DailyGiftPanel", false));
    Tap("AwardBoxButton");
    Tap("AwardBoxPanel/Window/VideoClaim");
    ASSERT_TRUE(Appears("AwardBoxPanel", false));
  }

  void EnterBattle() {
    ASSERT_TRUE(ReachesBattle());
    ASSERT_TRUE(Appears("LoadingCover", false));
    if (Driver::IsShown("GuidePopup")) Tap("GuidePopup/Window/Confirm");
  }

  void Steer(DirCode dir, double seconds) {
    const Vec2 thumb{-400, -800};
    game.Press(thumb);
    // The press gets a frame of its own, so that the move after it is seen as a drag and not as
    // part of the touch.
    game.Frame();
    game.Move(thumb + Along(dir) * 200);
    game.Run(seconds);
    game.Release();
    game.Frame();
  }

  void DriveIntoTheTurretsFire() {
    Steer(DirCode::Right, 2);
    // After the drive the tank just stands in the line of fire, so the limit leaves the turret
    // plenty of time.
    ASSERT_TRUE(game.RunUntil([] { return PlayerRecord().mIsDead; }, 60));
    ASSERT_TRUE(Appears("RevivePanel"));
  }

  void ShellTheBase() {
    // A tenth of a second is enough to turn the tank left; the shots then follow a second apart
    // until the panel shows.
    Steer(DirCode::Left, 0.1);
    for (int shot = 0; shot < 30 && !Driver::IsShown("RevivePanel"); ++shot) {
      game.Tap("FireBtn");
      game.Run(1);
    }
    ASSERT_TRUE(Driver::IsShown("RevivePanel"));
    // The revive panel serves both defeats. A tank that is still alive proves that it was the base
    // that fell.
    ASSERT_FALSE(PlayerRecord().mIsDead);
  }

  void StartTheFirstStage() {
    Tap("StartBtn");
    Tap("Stage1");
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_EQ(PlayerRecord().mDamage, 2) << "the stronger tank is equipped";
  }

  void ReviveAndLeave(const std::string& revive_button) {
    Tap(revive_button);
    ASSERT_TRUE(Appears("RevivePanel", false));
    ASSERT_EQ(Scenes::ActiveName(), "GameSceneNew");
    EXPECT_FALSE(PlayerRecord().mIsDead);
    EXPECT_TRUE(player().canOper);
    Tap("PauseBtn");
    Tap("PausePanel/Window/Exit");
    ASSERT_TRUE(Appears("StartBtn"));
    game.Run(0.5);  // Start stands where Exit did: a press on it any sooner ends a double click.
  }
};

TEST_F(NewPlayer, ClaimsBuysFightsRevivesAndFindsEverythingKept) {
  constexpr int kTalentPrice = 200;
  constexpr int kRevivalPrice = 500;
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_NO_FATAL_FAILURE(ClaimGifts());
  game.Run(1);
  int earned = 100 + 1000;
  EXPECT_EQ(player().Money, earned);

  // Adds up all that will be spent, and the loop below watches coin videos at 400 each until the
  // money suffices. If the costs were 2000, three videos would lift 1100 to 2300.
  const int costs = ConfigManager::Instance().shopItems.Find(ShopItemId::StrongerTank)->cost +
                    kTalentPrice + kRevivalPrice;
  for (; earned < costs; earned += 400) {
    Tap("VideoCoinButton");
    game.Run(10);
  }
  // The first tap on SuperTank/Buy buys the tank and the second equips it, which is why the label
  // reads Unequip after the restart.
  for (const char* button : {"ShopBtn", "SuperTank/Buy", "SuperTank/Buy", "ShopBG/Window/Close",
                             "TalentBtn", "LevelUp"}) {
    Tap(button);
  }
  game.Run(3.5);
  Tap("TalentBG/Window/Close");

  // A run has one revive offer, so each revival takes a run of its own.
  for (const char* revive_button : {"ForCoins", "ForVideo"}) {
    ASSERT_NO_FATAL_FAILURE(StartTheFirstStage());
    ASSERT_NO_FATAL_FAILURE(DriveIntoTheTurretsFire());
    ASSERT_NO_FATAL_FAILURE(ReviveAndLeave(revive_button));
  }
  ASSERT_NO_FATAL_FAILURE(StartTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(ShellTheBase());
  ASSERT_NO_FATAL_FAILURE(ReviveAndLeave("ForVideo"));
  // Three revivals took place, but the one paid with coins reports no reward.
  EXPECT_EQ(Reported("event relivereward"), 2);

  ASSERT_NO_FATAL_FAILURE(Launch());
  EXPECT_EQ(TextOf("Balance"), std::to_string(earned - costs));
  EXPECT_FALSE(Driver::IsShown("DailyGiftPanel") || Driver::IsShown("ContinueConfirm"));
  EXPECT_TRUE(Driver::IsShown("AwardBoxButton/Countdown"));
  Tap("ShopBtn");
  EXPECT_EQ(TextOf("SuperTank/Buy/Label"), "Unequip");
  Tap("ShopBG/Window/Close");
  Tap("TalentBtn");
  // The first level cost 200, so a price of 240 for the next one shows that the bought level was
  // kept.
  EXPECT_EQ(TextOf("Cost/Price"), "240");
}

TEST_F(NewPlayer, ResumesAnArcadeRunThatWasCutOffWithItsAbilities) {
  constexpr int kFireBulletsItem = 4;
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_NO_FATAL_FAILURE(ClaimGifts());
  // The win moves the run on to stage 2, so that stage needs a prepared map too.
  UseMap(2, DrawMap());
  Tap("ArcadeBtn");
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  // The item lies away from the tank until PlacePlayer puts the tank on it.
  PlaceItem(kFireBulletsItem, {10, 10});
  game.Run(2);
  PlacePlayer({10, 10});
  ASSERT_TRUE(game.RunUntil([] { return PlayerRecord().bFireBullte; }));
  ASSERT_TRUE(WinStage(game));
  ASSERT_TRUE(Appears("WinPanel"));
  Tap("WinPanel/Window/Next");
  // Three seconds after Next the second stage is the one that the relaunch cuts off, and the one
  // to be resumed.
  game.Run(3);

  ASSERT_NO_FATAL_FAILURE(Launch());
  EXPECT_EQ(TextOf("ArcadeBtn/Progress"), "1/50");
  Tap("ContinueConfirm/Yes");
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  EXPECT_EQ(Reported("started level2"), 1);
  EXPECT_TRUE(player().IsArcade());
  EXPECT_TRUE(PlayerRecord().bFireBullte);
}

}  // namespace
}  // namespace redoubt
