/*
 * Plays battles to their end and checks the revive, win and lose screens: what they cost or pay,
 * how often they report, and how they lead on. Most tests lose or win through the fixture's
 * helpers, press buttons by path, then wait for the start scene or check that play has resumed.
 * Money, the pause flag, the time scale and the reported events are shared by the whole game, so a
 * loop has to reset them or allow for earlier rounds. Timings matter, since the revive countdown
 * runs in real time while game time stands still.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/battle/base.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "game/player/tank/player_tank_data.h"
#include "game/services/ads.h"
#include "game/ui/battle/lose_panels.h"
#include "game/ui/battle/revive_screen.h"
#include "platform/headless_platform.h"
#include "platform/sdks/video_stand_in.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class EndScreens : public GameTest {
 protected:
  // The wait covers the moment between the loss and the screen that follows it, be that a revive
  // offer or a lose panel.
  void Die() {
    PlayerRecord().bCanRelive = 0;
    PlayerRecord().mHp = 0;
    game.Run(1.3);
  }
  void DieWith(int coins) {
    // Only the difference is added, so the balance is right whatever an earlier round left: with
    // 1500 in hand, asking for 2000 adds 500.
    PlayerData::Instance().MoneyUp(coins - Coins());
    StartBattle(game, DrawMap(), {.type = GameType::Arcade});
    Die();
  }
  void Win() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(WinStage(game));
    game.Run(0.3);
  }
  // Switches the panel on directly, without a lost battle, so a panel can be tested apart from the
  // rules that choose it.
  void Lose(const char* panel) {
    StartBattle(game, DrawMap(), {.type = GameType::Arcade});
    Driver::Get(panel).SetActive(true);
    game.Run(0.3);
  }
  void SkipVideo() {
    // The video has to be on screen before it can be closed early.
    ASSERT_TRUE(game.RunUntil([this] { return game.platform().videos().IsShowing(); }, 1));
    game.platform().videos().CloseEarly();
  }

  static float Coins() { return PlayerData::Instance().Money; }
  bool LeavesWithin(double seconds) {
    return game.RunUntil([] { return Scenes::ActiveName() == kTallStartScene; }, seconds);
  }
  void ExpectRunGivenUp() {
    // A battle started without a map number reports as level2. The count covers all that was
    // recorded so far, so a test with several rounds has to clear it.
    EXPECT_EQ(Reported("failed level2"), 1);
    EXPECT_FALSE(PlayerData::Instance().IsInGame);
    EXPECT_EQ(Time::Scale(), 1);
  }
  void ExpectRevived() {
    EXPECT_FALSE(Driver::IsShown("RevivePanel"));
    EXPECT_FALSE(PlayerRecord().mIsDead);
    EXPECT_FALSE(PlayerData::Instance().bPause);
    EXPECT_TRUE(PlayerData::Instance().canOper);
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_F(EndScreens, TimeStoppedInTheLastFrameOfABattleRunsOnTheStartScreen) {
  StartBattle(game);
  game.Tap("PauseBtn");
  game.Run(0.3);
  game.Tap("PausePanel/Window/Exit");
  ASSERT_TRUE(LeavesWithin(1));
  Time::SetScale(0);  // As the revive screen does, if the tank was hit a second before.
  game.Frame();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EndScreens, TheCountdownRunsInRealTimeAndEndsTheRunOnce) {
  // One coin short of the 500 that a revival costs.
  DieWith(499);
  EXPECT_EQ(Driver::Get("Seconds").Require<Text>().text, "14");
  game.Tap("ForCoins");
  game.Run(1);
  EXPECT_TRUE(Driver::IsShown("NoMoney"));
  game.Run(1.5);
  EXPECT_FALSE(Driver::IsShown("NoMoney"));
  // With the 2.5 s already spent, the screen must last 14 s after Die() returns and end within the
  // following second.
  EXPECT_FALSE(LeavesWithin(11.5));
  EXPECT_TRUE(LeavesWithin(1));
  EXPECT_EQ(Coins(), 499);
  ExpectRunGivenUp();
}

TEST_F(EndScreens, AFreezePickUpThatRunsOutDoesNotThawALostBattle) {
  StartBattle(game);
  // The freeze ends after 0.5 s, inside the 1.3 s that Die() runs. Both use the same pause flag,
  // and the end of the freeze must not clear it for the lost battle.
  PlayerRecord().SetTimePaused(true, 0.5F);
  Die();
  EXPECT_TRUE(PlayerData::Instance().bPause);
}

TEST_F(EndScreens, ACoinRevivalIsPaidOnceHoweverOftenItIsPressed) {
  PlayerData::Instance().SetTalentLevel(TalentId::ReviveOffers, 1);
  DieWith(2000);
  for (const float left : {1500.0F, 1000.0F}) {
    // The point is taken once, because the button may be gone after the first press while the
    // other two still have to land on the same spot.
    const Vec2 button = Driver::PointOf(Driver::Get("ForCoins"));
    for (int press = 0; press < 3; ++press) game.Tap(button);
    game.Run(1);
    EXPECT_EQ(Coins(), left);
    ExpectRevived();
    // The second round ends with a third death, for which no offer is left at this talent level.
    Die();
  }
  EXPECT_FALSE(Driver::IsShown("RevivePanel")) << "the offers are used up";
  EXPECT_TRUE(Driver::IsShown("LosePanel") || Driver::IsShown("LoseChestPanel"));
}

TEST_F(EndScreens, ACoinRevivalCostsNothingOnceTheCountdownHasEnded) {
  // The deadline falls on each frame of the click in turn, until the click is the quicker.
  bool left = true;
  for (int frames = 0; left; ++frames) {
    ASSERT_LT(frames, 60);
    DieWith(2000);
    game.Tap("ForCoins");
    // The deadline is set after the tap, so that it falls while the click is still being handled,
    // one frame later in each round.
    Director().mEndBG->Require<EndScene>().leftTime = Time::Real() + frames / 60.0;
    left = LeavesWithin(2);
    // Either the countdown wins and all 2000 coins remain, or the revival wins and costs 500.
    // Paying and still leaving must not happen.
    EXPECT_EQ(Coins(), left ? 2000 : 1500) << frames;
  }
}

TEST_F(EndScreens, GameTimeStandsWhileTheReviveScreenStaysUp) {
  const struct {
    const char* button;
    VideoStandIn::Script video;
  } cases[] = {{"ForCoins", {}},  // Without enough coins.
               {"RevivePanel/Window/ForVideo", {.loadFailures = 99}},
               {"RevivePanel/Window/ForVideo", {.showFailures = 1}}};
  for (const auto& [button, video] : cases) {
    SCOPED_TRACE(Concat(button, " ", video.loadFailures, " ", video.showFailures));
    // A fresh start keeps the video script, the reports and the errors of one case out of the
    // next.
    Reboot();
    game.platform().videos().script = video;
    DieWith(499);
    const double stopped_at = Time::Game();
    game.Tap(button);
    game.Run(2);
    // Exact equality is meant: game time may not advance at all during these two seconds.
    EXPECT_EQ(Time::Game(), stopped_at);
    EXPECT_TRUE(Driver::IsShown("RevivePanel"));
    ASSERT_TRUE(LeavesWithin(13));
    ExpectRunGivenUp();
    // Each also accepts an empty list, so the case without a video failure passes here too.
    EXPECT_THAT(game.TakeErrors(), testing::Each(testing::HasSubstr("FailedToLoad")));
  }
}

TEST_F(EndScreens, TheCloseButtonAndTheDeadlineGiveTheRunUpOnce) {
  // The deadline falls on each frame of the click in turn, and then after it.
  for (int frames = 0; frames < 12; ++frames) {
    SCOPED_TRACE(frames);
    DieWith(0);
    // Clears the count of the previous round, so that exactly one report is expected each time.
    game.ForgetRecords();
    game.Tap("RevivePanel/Window/Close");
    Director().mEndBG->Require<EndScene>().leftTime = Time::Real() + frames / 60.0;
    ASSERT_TRUE(LeavesWithin(1));
    EXPECT_EQ(Reported("failed level2"), 1);
  }
}

TEST_F(EndScreens, AVideoRevivesTheBaseEvenAfterTheDeadline) {
  StartBattle(game);
  auto& base = Director().mPlayerBase->Require<BaseData>();
  // The base is lost here instead of the tank, and the revival must bring back both it and the
  // play.
  base.mHp = 0;
  game.Run(14);
  game.Tap("RevivePanel/Window/ForVideo");
  game.Run(game.platform().videos().script.length + 1);
  // The checks below read the base by reference, so the battle scene has to be still there.
  ASSERT_EQ(Scenes::ActiveName(), kBattleScene);
  ExpectRevived();
  EXPECT_FALSE(base.mIsDead);
  EXPECT_EQ(Reported("event relivereward"), 1);
}

TEST_F(EndScreens, ASkippedVideoLetsTheCountdownGoOn) {
  DieWith(0);
  game.Tap("RevivePanel/Window/ForVideo");
  SkipVideo();
  EXPECT_FALSE(LeavesWithin(13));
  // A skipped video neither revives nor ends the run at once: the screen stays for 13 s more and
  // leaves in the 3 s after that.
  EXPECT_TRUE(LeavesWithin(3));
  ExpectRunGivenUp();
}

TEST_F(EndScreens, WithoutTheAdvertisingServiceCoinsStillRevive) {
  DieWith(500);
  Ads::instance()->object().Destroy();
  game.Frames(2);
  game.Tap("RevivePanel/Window/ForVideo");
  // A press that can open no video must leave this flag set, and the coin button must still work
  // afterwards.
  EXPECT_TRUE(Director().mEndBG->Require<EndScene>().bCanCal);
  game.Tap("ForCoins");
  game.Run(1);
  ExpectRevived();
}

TEST_F(EndScreens, TheHundredAndFirstOfferEndsTheRun) {
  StartBattle(game);
  // With 100 revivals counted, the next loss offers no screen and leaves at once.
  Director().mEndBG->Require<EndScene>().mRebornTime = 100;
  Die();
  EXPECT_TRUE(LeavesWithin(0.5));
  ExpectRunGivenUp();
}

TEST_F(EndScreens, NextCrossesIntoTheSecondChapterAndRestartStays) {
  UseMap(51, DrawMap());
  StartBattle(game, DrawMap(), {.mapId = 50, .type = GameType::Arcade});
  // The name is copied because the background's children are replaced when the chapter changes.
  const std::string first_ground = Director().backImage->children().back()->name();
  Win();
  game.Tap("WinPanel/Window/Restart");
  EXPECT_EQ(Director().curMapId, 50);
  Win();
  game.Tap("WinPanel/Window/Next");
  // Chapters and layers count from zero, so map 51 is layer 0 of chapter 1.
  EXPECT_EQ(Director().mNowBarrier, 1);
  EXPECT_EQ(Director().mNowLayer, 0);
  EXPECT_EQ(PlayerData::Instance().InGame, 51);
  EXPECT_NE(Director().backImage->children().back()->name(), first_ground);
  // Stage 50 was won twice, before and after the restart.
  EXPECT_EQ(Reported("finished level50"), 2);
}

TEST_F(EndScreens, ALossAsTheNextStageBeginsKeepsTheBattleStillBehindItsPanel) {
  StartBattle(game);
  Win();
  game.Tap("WinPanel/Window/Next");
  // The tank dies while the new stage is still starting, so the delayed start runs after the loss
  // and must not clear the pause.
  PlayerRecord().bShowAd = 0;  // No revive offer is left.
  Die();
  ASSERT_TRUE(Driver::IsShown("LosePanel") || Driver::IsShown("LoseChestPanel"));
  game.Run(2);  // Past the moment at which the new stage lets its enemies go.
  EXPECT_TRUE(PlayerData::Instance().bPause);
  EXPECT_FALSE(PlayerData::Instance().canOper);
}

TEST_F(EndScreens, OnlyABoxStageOfAnArcadeRunWinsTheBoxPoster) {
  // Both rounds use the same map, so only the type of the run can make the difference.
  for (const GameType type : {GameType::Stage, GameType::Arcade}) {  // Map 5 holds a box.
    const bool box_stage = type == GameType::Arcade;
    SCOPED_TRACE(box_stage ? "arcade" : "chosen stage");
    StartStage(game, {.mapId = 5, .type = type});
    Win();
    EXPECT_EQ(Driver::IsShown("WinPanel/Window/Wagon"), box_stage);
    EXPECT_EQ(Driver::IsShown("WinPanel/Window/Onward"), box_stage);
    EXPECT_EQ(Driver::IsShown("WinPanel/Window/Trophy"), !box_stage);
    EXPECT_EQ(Driver::IsShown("WinPanel/Window/Stage"), !box_stage);
    if (!box_stage) {
      EXPECT_EQ(TextOf("WinPanel/Window/Stage"), "Stage 5");
    }
  }
}

TEST_F(EndScreens, NextLeavesAfterTheLastStage) {
  StartBattle(game, DrawMap(), {.mapId = 100});
  Win();
  game.Tap("WinPanel/Window/Next");
  EXPECT_TRUE(LeavesWithin(1));
  EXPECT_EQ(Reported("finished level100"), 1);
  EXPECT_EQ(Reported("started level101"), 0);
}

TEST_F(EndScreens, NextLeavesAfterTheTutorial) {
  PlayerData::Instance().SetNeedGuild(false);
  game.Open(std::string(kGuideScene));
  Win();
  game.Tap("WinPanel/Window/Next");
  EXPECT_TRUE(LeavesWithin(1));
}

TEST_F(EndScreens, TheLoseChestPaysForAVideoAndIgnoresPressesMeanwhile) {
  Lose("LoseChestPanel");
  const float before = Coins();
  game.Tap("LoseChestPanel/Window/ForVideo");
  // This press comes while the video is running. Were it obeyed, the run would end before the
  // reward is paid.
  game.Tap("LoseChestPanel/Window/Exit");
  EXPECT_TRUE(LeavesWithin(12));
  const int paid = static_cast<int>(Coins() - before);
  EXPECT_GE(paid, 200);
  EXPECT_LE(paid, 398);
  // The sum is always even, from 200 to 398.
  EXPECT_EQ(paid % 2, 0);
  ExpectRunGivenUp();
}

TEST_F(EndScreens, TheLoseChestPaysAWatchedVideoOnceWheneverThePlayerLeaves) {
  for (const double seconds_after_video : {0.2, 1.5}) {  // While it opens; while the coins fly.
    Lose("LoseChestPanel");
    const float before = Coins();
    game.Tap("LoseChestPanel/Window/ForVideo");
    // The wait starts from the moment the reward is noted, so the two delays hit the same points
    // of the animation each time.
    ASSERT_TRUE(game.RunUntil([] { return Driver::All<GameOver>().front()->hasad; }));
    game.Run(seconds_after_video);
    game.TapKey(Key::Back);
    ASSERT_TRUE(LeavesWithin(0.2));
    EXPECT_GE(Coins() - before, 200);
    EXPECT_LE(Coins() - before, 398);
  }
  // One report for each of the two rounds, as the records are not cleared between them.
  EXPECT_EQ(Reported("event gameovermovie"), 2);
}

TEST_F(EndScreens, TheLoseChestPaysNothingForASkippedVideo) {
  Lose("LoseChestPanel");
  const float before = Coins();
  game.Tap("LoseChestPanel/Window/ForVideo");
  SkipVideo();
  // The panel leaves by itself after a skipped video, without another press.
  EXPECT_TRUE(LeavesWithin(2));
  EXPECT_EQ(Coins(), before);
  ExpectRunGivenUp();
}

TEST_F(EndScreens, EveryPanelHasAWayOutByButtonAndByTheBackKey) {
  for (const auto& [panel, button] : {std::pair("RevivePanel", "Close"),
                                      {"WinPanel", "Exit"},
                                      {"LosePanel", "Confirm"},
                                      {"LoseChestPanel", "Exit"}}) {
    for (const bool by_key : {false, true}) {
      SCOPED_TRACE(Concat(panel, by_key ? " by key" : ""));
      // Each of the eight rounds starts a new battle, since the one before ended on the start
      // screen.
      Lose(panel);
      by_key ? game.TapKey(Key::Back) : game.Tap(Concat(panel, "/Window/", button));
      EXPECT_TRUE(LeavesWithin(1));
      EXPECT_FALSE(PlayerData::Instance().IsInGame);
    }
  }
}

}  // namespace
}  // namespace redoubt
