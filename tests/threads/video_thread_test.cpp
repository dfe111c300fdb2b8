#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/sdks/video_stand_in.h"

namespace redoubt {
namespace {

TEST(VideoThread, EventsComeFromAnotherThreadAndNeverAfterTheVideoIsGone) {
  VideoStandIn network(Threading::Background);
  std::promise<std::thread::id> teller;
  const auto first = network.CreateVideo(
      "unit", {.loaded = [&] { teller.set_value(std::this_thread::get_id()); }});
  first->Load();
  network.Update(0);
  EXPECT_NE(teller.get_future().get(), std::this_thread::get_id());

  // The counter dies with each video, so a late event is a race or a use after free.
  for (int round = 0; round < 2000; ++round) {
    const auto loads = std::make_unique<int>();
    auto video = network.CreateVideo("unit", {.loaded = [count = loads.get()] { ++*count; }});
    video->Load();
    network.Update(0);
    if (round % 2 == 0) std::this_thread::yield();
    video.reset();
    ASSERT_LE(*loads, 1);
  }
}

}  // namespace
}  // namespace redoubt
