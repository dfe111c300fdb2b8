/*
 * Feeds overlapping takes of a clip to the channel allocator, and sine tones to the limiter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/sound/limiter.h"
#include "platform/sound/voices.h"

namespace redoubt {
namespace {

TEST(Voices, ABurstOfOneClipTakesFewChannelsAndLeavesOtherClipsAlone) {
  Voices voices;
  const SoundClip fanfare{.id = 0, .length = 5};
  const SoundClip coin{.id = 1, .length = 2};
  const int fanfare_channel = voices.Take(fanfare, 1)->channel;
  EXPECT_TRUE(voices.Take(coin, 1));
  EXPECT_FALSE(voices.Take(coin, 1));

  std::set<int> channels;
  // These takes run from 1.05 to 2.45, before the first coin's end at 3, so staying within four
  // channels means reusing busy ones. An empty result would make value() throw.
  for (int i = 1; i < 30; ++i) channels.insert(voices.Take(coin, 1 + i * 0.05).value().channel);
  EXPECT_LE(channels.size(), 4U);
  EXPECT_FALSE(channels.contains(fanfare_channel));
}

TEST(Limiter, RestoresAQuietMixAndKeepsTheShapeOfALoudOne) {
  const auto tone = [](double peak) {
    std::vector<int16_t> samples(4096);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<int16_t>(peak * std::sin(static_cast<double>(i) * 0.05));
    }
    return samples;
  };
  Limiter limiter;
  // The sample nearest the crest is at least 1000.19, which the cast cuts to exactly 1000.
  std::vector<int16_t> quiet = tone(1000.5);
  limiter.Process(quiet);
  EXPECT_EQ(std::ranges::max(quiet), 1000 * Limiter::kHeadroom);

  std::vector<int16_t> loud = tone(20000);
  limiter.Process(loud);
  // Built from the output's own peak, so the loop compares shape, not level.
  const std::vector<int16_t> expected = tone(std::ranges::max(loud));
  EXPECT_GT(std::ranges::max(loud), 28000);
  for (size_t i = 1000; i < loud.size(); ++i) ASSERT_NEAR(loud[i], expected[i], 300) << i;
}

}  // namespace
}  // namespace redoubt
