#include <gmock/gmock.h>

#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class ServicesTest : public GameTest {
 protected:
  void Open() {
    game.platform().AddFile("Scenes/Bare.json", R"({"extends": "Services"})");
    game.Open("Bare");
    game.Frame();
  }
  // `heard` gets an R for each reward continuation and a C for each close continuation.
  void Ask() {
    Ads::instance()->ShowReward([this] { heard += 'R'; }, [this] { heard += 'C'; });
  }
  void Watch() {
    Ask();
    game.Run(videos().script.length + 1);
  }
  void Skip() {
    Ask();
    game.Frame();
    videos().CloseEarly();
    game.Frames(3);
  }
  VideoStandIn& videos() { return game.platform().videos(); }

  std::string heard;
};

TEST_F(ServicesTest, OnlyAWatchedVideoIsRewardedAndTheRewardComesFirst) {
  Open();
  Ask();
  EXPECT_TRUE(Ads::IsShowing());
  game.Run(videos().script.length + 1);
  EXPECT_FALSE(Ads::IsShowing());
  Skip();
  Watch();
  // The first video and the last give RC each, and the skipped one between them a single C.
  EXPECT_EQ(heard, "RCCRC");
}

TEST_F(ServicesTest, AVideoThatFailsToShowEndsLikeAClose) {
  videos().script.showFailures = 1;
  Open();
  Watch();
  EXPECT_EQ(heard, "C");
  EXPECT_FALSE(Ads::IsShowing());
  Watch();
  EXPECT_EQ(heard, "CRC");
}

TEST_F(ServicesTest, ALateRewardIsNeverPaidToTheNextVideo) {
  videos().script.rewardAfterClose = true;
  Open();
  Watch();
  Skip();
  EXPECT_EQ(videos().videosShown(), 2);
  // The first video's reward arrives after its close, and an R anywhere would mean that it was
  // paid late or credited to the skipped one.
  EXPECT_EQ(heard, "CC");
}

TEST_F(ServicesTest, TenFailedLoadsEndTheRetriesUntilTheNextRequest) {
  videos().script.loadFailures = 12;
  Open();
  game.Run(3);
  Ask();
  EXPECT_EQ(heard, "C");
  EXPECT_EQ(videos().loadsAsked(), 2);
  game.Run(60);
  // Retries stop at ten loads, although the script would let two more fail.
  EXPECT_EQ(videos().loadsAsked(), 10);

  Ask();
  Ask();
  EXPECT_EQ(heard, "CCC");
  game.Run(10);
  // The new requests start loading again: loads 11 and 12 fail, which makes the 12 errors taken
  // below, and load 13 succeeds.
  EXPECT_EQ(videos().loadsAsked(), 13);
  Watch();
  EXPECT_EQ(heard, "CCCRC");
  EXPECT_EQ(game.TakeErrors().size(), 12U);
}

TEST_F(ServicesTest, StagesAreReportedByMapId) {
  Open();
  // Entries written while the scene opened would break the exact list below.
  game.platform().analyticsLog().clear();
  AnalyticsManager::StartLevel(7);
  AnalyticsManager::FinishLevel(7);
  AnalyticsManager::SetMaxLevel(7, GameMode::Hard);
  AnalyticsManager::FailLevel(8);
  EXPECT_THAT(game.platform().analyticsLog(),
              testing::ElementsAre("started level7", "event enterstage level7", "finished level7",
                                   "event stagesuccess level7", "event maxstage mode=1 stageid=7",
                                   "failed level8", "event stagefail level8"));
}

}  // namespace
}  // namespace redoubt
