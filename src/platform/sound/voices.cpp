#include "platform/sound/voices.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr double kLeastGap = 0.045;
constexpr int kMostCopies = 4;
constexpr float kDuckPerCopy = 0.12F;

}  // namespace

std::optional<Voices::Choice> Voices::Take(const SoundClip& clip, double now) {
  Voice* oldest_copy = nullptr;
  int copies = 0;
  for (Voice& voice : voices_) {
    if (voice.clip != clip.id || voice.end <= now) continue;
    if (now - voice.start < kLeastGap) return std::nullopt;
    ++copies;
    if (!oldest_copy || voice.start < oldest_copy->start) oldest_copy = &voice;
  }
  // The voice that ends first has been silent longest, or has least left to lose.
  Voice& voice =
      copies >= kMostCopies ? *oldest_copy : *std::ranges::min_element(voices_, {}, &Voice::end);
  voice = {clip.id, now, now + clip.length};
  return Choice{static_cast<int>(&voice - voices_.data()),
                1 - kDuckPerCopy * static_cast<float>(copies)};
}

}  // namespace redoubt
