// The hand-over from the advertising thread to the main thread. Meant for ThreadSanitizer.

#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "game/game.h"
#include "game/services/ads.h"
#include "platform/headless_platform.h"

namespace redoubt {
namespace {

// The windowless machine, with videos that report on a thread of their own.
class ThreadedPlatform : public HeadlessPlatform {
 public:
  ThreadedPlatform() : HeadlessPlatform({.dataFolder = DataFolder::BesideProgram()}) {}
  AdNetwork& ads() override { return network; }

  VideoStandIn network{Threading::Background};
};

class AdsHandoverTest : public testing::Test {
 protected:
  AdsHandoverTest() {
    script().length = 0.2;
    script().rewardDelay = 0;
    Object::Create("Ads").Add<Ads>();
    Frame();
  }
  ~AdsHandoverTest() override {
    engine.reset();
    Log::Redirect(std::move(outer_log));
  }

  void Frame() {
    platform.Advance(0.1);
    platform.network.Update(platform.RealTime());
    engine->Frame();
    std::this_thread::yield();
  }

  // Asks until a video is offered. `heard` then gets an R for its reward and a C for its close.
  void StartVideo() {
    const auto hear = [this](char letter) {
      return [this, letter] {
        EXPECT_EQ(std::this_thread::get_id(), main_thread);
        heard += letter;
      };
    };
    do {
      Frame();
      heard.clear();
      Ads::instance()->ShowReward(hear('R'), hear('C'));
    } while (!heard.empty());
  }

  VideoStandIn::Script& script() { return platform.network.script; }

  Log::Listener outer_log = Log::Redirect([](LogLevel, const std::string&) {});
  const std::thread::id main_thread = std::this_thread::get_id();
  std::string heard;
  ThreadedPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform, GameRules());
};

TEST_F(AdsHandoverTest, EveryVideoEndsOnceOnTheMainThreadWithItsOwnReward) {
  enum Fate { Watched, RewardedLate, Skipped, NotShown, kFates };
  for (int round = 0; round < 400; ++round) {
    const int fate = round % kFates;
    script().rewardAfterClose = fate == RewardedLate;
    script().showFailures = fate == NotShown;
    StartVideo();
    script().loadFailures = round % 13;
    if (fate == Skipped) platform.network.CloseEarly();
    while (!heard.ends_with('C')) Frame();

    EXPECT_FALSE(Ads::IsShowing());
    // A reward that races with the handling of its close is paid to its own video or to none.
    if (fate == RewardedLate && heard == "RC") continue;
    ASSERT_EQ(heard, fate == Watched ? "RC" : "C") << "round " << round;
  }
}

TEST_F(AdsHandoverTest, TheGameCanEndWhileEventsAreOnTheirWay) {
  StartVideo();
  platform.network.Update(platform.RealTime() + script().length);
  engine.reset();
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace redoubt
