#pragma once

#include <cstdint>

namespace redoubt {

// A small random generator (SplitMix64): free to make, and neighbouring seeds are unrelated.
class Generator {
 public:
  explicit constexpr Generator(uint64_t seed) : state_(seed) {}

  constexpr uint64_t Bits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  // From `min` up to but not including `end`; `min` when that range is empty.
  constexpr int Range(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
  }

  // From 0 to 1, both included.
  constexpr float Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

 private:
  uint64_t state_;
};

}  // namespace redoubt
