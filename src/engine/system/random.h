#pragma once

#include "engine/core/generator.h"

namespace redoubt {

// Chance, all of it from the platform.
class Random {
 public:
  // From `min` up to but not including `end`.
  static int Range(int min, int end);
  // Both ends included.
  static float Between(float min, float max);
  static float Value() { return Between(0, 1); }

  // A generator with the default seed: the tick count, so the same within one millisecond.
  static Generator FromClock();
  // A generator seeded with the hash of a new unique identifier.
  static Generator FromNewId();
};

}  // namespace redoubt
