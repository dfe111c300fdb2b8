/*
 * Drives a rewarded video on the headless platform and checks the order of its callbacks, each
 * noted as a letter in a shared string. Time passes through the fixture's helper, which also
 * empties that string, so an expectation covers what was heard since the previous call.
 */
#include <gmock/gmock.h>

#include "platform/headless_platform.h"

namespace redoubt {
namespace {

using Kind = InputEvent::Kind;

class VideoStandInTest : public testing::Test {
 protected:
  // The events of the next `seconds`, a letter each: Loaded, Unavailable, Opening, Failed to show,
  // Reward, Closed.
  std::string After(double seconds) {
    platform.Advance(seconds);
    return std::exchange(heard, {});
  }
  std::string LoadAndShow() {
    video->Load();
    const std::string loading = After(0);
    video->Show();
    return loading + After(0);
  }
  VideoEvents Listener() {
    // The generic parameter pack lets one lambda fit callbacks with different arguments. The
    // letters are matched to the members of VideoEvents by position.
    const auto note = [this](char letter) { return [this, letter](auto...) { heard += letter; }; };
    return {note('L'), note('U'), note('O'), note('F'), note('R'), note('C')};
  }

  HeadlessPlatform platform{{}};
  std::string heard;
  // Declared last because its initialiser needs the platform, and so that it is destroyed before
  // the string its callbacks write to.
  std::unique_ptr<RewardedVideo> video = platform.ads().CreateVideo("unit", Listener());
};

TEST_F(VideoStandInTest, WatchingToTheEndEarnsTheReward) {
  EXPECT_EQ(LoadAndShow(), "LO");
  EXPECT_FALSE(video->IsLoaded());
  EXPECT_EQ(After(4.9), "");
  EXPECT_TRUE(platform.IsGameCovered());
  EXPECT_EQ(After(0.2), "RC");
  EXPECT_FALSE(platform.IsGameCovered());
}

TEST_F(VideoStandInTest, SwallowsInputAndClosesEarlyWithoutAReward) {
  for (const InputEvent& close : {InputEvent{.kind = Kind::KeyDown, .key = Key::Back},
                                  InputEvent{.kind = Kind::FingerDown, .point = {490, 50}}}) {
    LoadAndShow();
    platform.Inject({.kind = Kind::FingerDown, .point = {270, 480}});
    // The tap in the middle never reaches the game, which sees just the loss of focus.
    EXPECT_THAT(platform.PollInput(),
                testing::ElementsAre(testing::Field(&InputEvent::kind, Kind::FocusLost)));
    EXPECT_EQ(After(1), "");
    platform.Inject(close);
    EXPECT_TRUE(platform.PollInput().empty());
    EXPECT_EQ(After(10), "C");
  }
}

TEST_F(VideoStandInTest, FollowsItsScript) {
  // The first load fails, so showing fails for want of a video and leaves the scripted show
  // failure for the second round, giving UF and then LF.
  platform.videos().script = {.loadFailures = 1, .showFailures = 1, .rewardAfterClose = true};
  EXPECT_EQ(LoadAndShow(), "UF");
  EXPECT_EQ(LoadAndShow(), "LF");
  EXPECT_FALSE(platform.IsGameCovered());
  EXPECT_EQ(LoadAndShow(), "LO");
  EXPECT_EQ(After(5), "C");
  EXPECT_EQ(After(1), "R");
}

TEST_F(VideoStandInTest, ADestroyedVideoIsToldNothing) {
  LoadAndShow();
  video.reset();
  EXPECT_EQ(After(10), "");
  EXPECT_FALSE(platform.IsGameCovered());
}

}  // namespace
}  // namespace redoubt
