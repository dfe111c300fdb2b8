#include "platform/sound/limiter.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

constexpr float kCeiling = 31000;
// The part of the way back to full gain that one stereo sample goes: a fifth of a second in all.
constexpr float kRelease = 1.0F / 8000;
// So many samples are looked at ahead, to duck before a peak rather than on it.
constexpr size_t kLookAhead = 128;
constexpr float kAttack = 1.0F / 16;

}  // namespace

void Limiter::Process(std::span<int16_t> samples) {
  const auto safe_gain = [](std::span<const int16_t> stretch) {
    int peak = 1;
    for (const int sample : stretch) peak = std::max(peak, std::abs(sample));
    return std::min<float>(kCeiling / static_cast<float>(peak), kHeadroom);
  };
  float goal = kHeadroom;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    if (i % kLookAhead == 0) {
      goal = safe_gain(samples.subspan(i, std::min(2 * kLookAhead, samples.size() - i)));
    }
    const std::span<int16_t> pair = samples.subspan(i, 2);
    gain_ += (goal - gain_) * (goal < gain_ ? kAttack : kRelease);
    gain_ = std::min(gain_, safe_gain(pair));
    for (int16_t& sample : pair) sample = static_cast<int16_t>(static_cast<float>(sample) * gain_);
  }
}

}  // namespace redoubt
