#pragma once

#include <array>
#include <optional>

#include "engine/host/speaker.h"

namespace redoubt {

// Hands out the mixer's channels so that twenty coins at once sound like a few, not like a roar.
class Voices {
 public:
  static constexpr int kCount = 24;

  struct Choice {
    int channel;
    float volume;  // Less for each copy of the clip that is already sounding.
  };

  // Where to play a clip at `now` seconds; nothing when the same one has only just begun.
  std::optional<Choice> Take(const SoundClip& clip, double now);

 private:
  struct Voice {
    int clip = -1;
    double start = 0;
    double end = 0;
  };

  std::array<Voice, kCount> voices_;
};

}  // namespace redoubt
