#pragma once

#include <cstdint>
#include <span>

namespace redoubt {

// Brings a quiet mix up to full level, and turns it down for a moment wherever it would clip.
class Limiter {
 public:
  // Voices are mixed this many times too quiet, so that their sum fits in 16 bits.
  static constexpr int kHeadroom = 4;

  // Left and right samples in turn.
  void Process(std::span<int16_t> samples);

 private:
  float gain_ = kHeadroom;
};

}  // namespace redoubt
