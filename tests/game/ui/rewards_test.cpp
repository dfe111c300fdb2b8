/*
 * Checks that rewards on the start screen reach the stored balance once and in the right amount.
 * The tests claim gifts, open the timed box and watch or skip videos, then compare Saved() with
 * the expected sum. Coins burst out and fly to the counter before their money is credited, so a
 * test waits kLongEnough before it reads the final balance, or strikes during the flight to see
 * that nothing is lost or paid twice.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/widgets/button.h"
#include "game/data/player_data.h"
#include "game/services/ads.h"
#include "game/ui/rewards/burst_coin.h"
#include "game/ui/rewards/coin_effect.h"
#include "game/ui/rewards/money_text.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using testing::Contains;

constexpr double kLongEnough = 5;  // For a chest to open, its coins to land and its panel to close.

class RewardsTest : public GameTest {
 protected:
  // Unless the gift is to be due, it is claimed before the scene opens, so that its panel stays
  // away.
  void Open(bool daily_gift_due = false) {
    if (!daily_gift_due) PlayerData::Instance().ClaimDailyGift();
    game.Open("StartScene1");
    game.Run(1);
  }
  void OpenBoxPanel() {
    game.Tap("AwardBoxButton");
    game.Run(0.5);
  }
  // Lets the video run to its end, which earns the bonus; SkipVideo closes it early, which does
  // not.
  void WatchVideo(std::string_view button) {
    game.Tap(button);
    ASSERT_TRUE(Ads::IsShowing());
    ASSERT_TRUE(game.RunUntil([] { return !Ads::IsShowing(); }));
    game.Frames(2);
  }
  void SkipVideo(std::string_view button) {
    game.Tap(button);
    game.platform().videos().CloseEarly();
    game.Frames(3);
  }
  // Moves the clock without playing the time through; the short run after it lets the labels catch
  // up.
  void PassTime(double seconds) {
    game.platform().ShiftLocalTime(seconds);
    game.Run(0.6);
  }

  static CoinWordAnimationEx& effect() {
    return Driver::Get("CoinEffect").Require<CoinWordAnimationEx>();
  }
  // Reads the stored value and not the label, so money whose coins are still flying is not in it.
  static int Saved() { return Preferences::GetInt("money"); }
  std::vector<std::string>& events() { return game.platform().analyticsLog(); }
};

TEST_F(RewardsTest, TheNewPlayerGiftComesFirstAndThenTheTimedBox) {
  Open();
  OpenBoxPanel();
  EXPECT_EQ(TextOf("VideoClaim/Label"), "Claim double");
  game.Tap("Claim");
  // The second press must not pay again, or the balance would be 1000.
  game.Tap("Claim");
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 500);
  EXPECT_EQ(TextOf("CoinCounter/Balance"), "500");
  EXPECT_FALSE(game.IsShown("AwardBoxPanel"));
  EXPECT_THAT(events(), Contains("event newawrdnormal").Times(1));

  OpenBoxPanel();
  EXPECT_THAT(TextOf("AwardBoxPanel/Window/Countdown"), testing::StartsWith("07:59:5"));
  // While the countdown runs, neither button may pay or start a video.
  game.Tap("Claim");
  game.Tap("VideoClaim");
  EXPECT_FALSE(Ads::IsShowing());
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 500);

  PassTime(8 * 3600);
  EXPECT_EQ(TextOf("VideoClaim/Label"), "Claim triple");
  WatchVideo("VideoClaim");
  game.Run(kLongEnough);
  // 500 from the first gift and 300 for the tripled box.
  EXPECT_EQ(Saved(), 800);
  EXPECT_THAT(events(), Contains("event awardbox"));
}

TEST_F(RewardsTest, TheCountdownRunsOnTheClockEvenWhenItIsSetBack) {
  // The box counts as taken just now, so the full eight hours lie ahead.
  Preferences::SetInt("LastAwardTime", static_cast<int>(PlayerData::GetCurTimeStamp()));
  Open();
  PassTime(-1000);
  // With the clock 1000 s back the plain difference would be about 08:16:40, but the display stops
  // at eight hours.
  EXPECT_EQ(TextOf("AwardBoxButton/Countdown"), "08:00:00");
  // Undoes the step back and goes on to 10 s before the end; the time played since the start
  // shortens that a little more.
  PassTime(1000 + 8 * 3600 - 10);
  ASSERT_TRUE(game.RunUntil([] { return TextOf("AwardBoxButton/Countdown") == "00:00:01"; }));
  EXPECT_FALSE(game.IsShown("AwardBoxButton/Ready"));
  game.Run(1.1);
  EXPECT_TRUE(game.IsShown("AwardBoxButton/Ready"));
}

TEST_F(RewardsTest, NoPressThrowsAWatchedVideosBonusAway) {
  Open(true);
  WatchVideo("VideoClaim");
  // The video has earned 300, and neither this press nor the next may turn it into the plain 100
  // or add to it.
  game.Tap("Claim");
  game.Tap("VideoClaim");
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 300);
  EXPECT_FALSE(game.IsShown("DailyGiftPanel"));

  OpenBoxPanel();
  WatchVideo("VideoClaim");
  game.Tap("Claim");
  game.Tap("Close");
  EXPECT_TRUE(game.IsShown("AwardBoxPanel"));
  game.TapKey(Key::Back);
  EXPECT_FALSE(game.IsShown("AwardBoxPanel"));
  game.Run(kLongEnough);
  // The 300 from before and twice the new player's 500.
  EXPECT_EQ(Saved(), 1300);
  EXPECT_THAT(events(), Contains("event 2newaward").Times(2));
}

TEST_F(RewardsTest, ASkippedVideoLeavesTheGiftToBeClaimed) {
  Open(true);
  SkipVideo("VideoClaim");
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 0);
  game.Tap("Claim");
  ASSERT_TRUE(game.RunUntil([] { return Driver::IsShown("DailyGiftPanel/Window/Close"); }));
  game.Tap("Close");
  EXPECT_FALSE(game.IsShown("DailyGiftPanel"));
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 100);
}

TEST_F(RewardsTest, WithoutTheVideoServiceOnlyTheVideoButtonsAreGrey) {
  Open(true);
  Ads::instance()->object().Destroy();
  game.Frames(2);
  for (const char* button : {"VideoClaim", "VideoCoinButton"}) {
    EXPECT_FALSE(game.Get(button).Require<Button>().interactable);
    EXPECT_NE(game.Get(button).Require<Image>().material, nullptr);
  }
  game.Tap("VideoClaim");
  game.Tap("Claim");
  game.Run(kLongEnough);
  EXPECT_EQ(Saved(), 100);
}

TEST_F(RewardsTest, TheVideoCoinButtonPaysForEachVideoWatched) {
  Open();
  WatchVideo("VideoCoinButton");
  SkipVideo("VideoCoinButton");
  WatchVideo("VideoCoinButton");
  game.Run(kLongEnough);
  // Two videos watched at 400 each; the skipped one between them adds nothing.
  EXPECT_EQ(Saved(), 800);
}

TEST_F(RewardsTest, TwentyCoinsFlyToTheCounterAndPayAsTheyLand) {
  Open();
  effect().AddMoney(999993);
  effect().AddMoney(7);
  // The second reward comes while the first is under way and is credited at once, whereas the
  // 999993 waits for its coins.
  EXPECT_EQ(Saved(), 7);
  game.Run(1);
  ASSERT_EQ(game.All<CoinAnimationEx>().size(), 20U);

  const Ref<CoinAnimationEx> coin = game.All<CoinAnimationEx>().back();
  Vec2 last_seen;
  ASSERT_TRUE(game.RunUntil([&] {
    // The coin may be destroyed in the very frame that pays, so its place is read only while the
    // reference still holds.
    if (coin) last_seen = game.PointOf(coin->object());
    return Saved() > 7;
  }));
  EXPECT_LT(Distance(last_seen, game.PointOf(game.Get("CounterCoin"))), 1);
  game.Frame();
  EXPECT_EQ(TextOf("CoinCounter/Balance"), "1000000");
  EXPECT_FALSE(game.IsShown("CoinEffect"));
  EXPECT_FALSE(coin);
}

TEST_F(RewardsTest, ARewardThatIsCutShortIsCreditedExactlyOnce) {
  const std::function<void()> interruptions[] = {
      [] { effect().object().SetActive(false); },
      [] {
        effect().object().SetActive(false);
        effect().object().SetActive(true);
      },
      [] {
        effect().StopAni();
        // This burst's 300 is not expected in the balance; only the 100 it interrupts is.
        effect().BoombToCollectCurrency(300, {});
      },
      [] { Scenes::Open("StartScene1"); },
      [this] {
        game.Quit();
        game.Open("StartScene1");
      },
      [this] {  // Killed: nothing that is done on the way out reaches the disk.
        // The copy is put back after quitting, so the 100 can return only from what was written
        // while the coins were flying.
        const auto on_disk = game.saves().text;
        game.Quit();
        game.saves().text = on_disk;
        game.Open("StartScene1");
      },
  };
  Open();
  int expected = 0;
  for (const auto& interrupt : interruptions) {
    effect().AddMoney(100);
    game.Run(0.5);
    // Nothing is paid after half a second, which shows that the interruption strikes in flight.
    EXPECT_EQ(Saved(), expected);
    interrupt();
    game.Run(kLongEnough);
    expected += 100;
    EXPECT_EQ(Saved(), expected);
  }
  // The six rounds make 600; a reward still noted as unpaid would raise that on this start.
  game.Quit();
  game.Open("StartScene1");
  EXPECT_EQ(Saved(), expected) << "nothing is still in flight";
}

TEST_F(RewardsTest, AGameClosedWhileTheChestOpensHasPaidTheGift) {
  Open(true);
  WatchVideo("VideoClaim");
  game.Quit();
  // Opened as if the gift were still due, so its panel would come up if the claim had been lost.
  Open(true);
  EXPECT_EQ(Saved(), 300);
  EXPECT_FALSE(game.IsShown("DailyGiftPanel"));
}

}  // namespace
}  // namespace redoubt
