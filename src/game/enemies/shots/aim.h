#pragma once

#include "engine/core/math.h"

namespace redoubt {

// A line of fire, fixed at the moment it is taken.
struct Aim {
  Vec2 from;
  Vec2 direction;  // Always of length 1.
  float distance = 0;
};

// A target right on the shooter counts as straight below it.
inline Aim AimAt(Vec2 from, Vec2 target) {
  return {from, Normalized(target - from), Distance(from, target)};
}

// Bolts, beams and warnings point down at rest; this is the turn that points one along `direction`.
inline float BeamAngle(Vec2 direction) { return Degrees(std::atan2(direction.x, -direction.y)); }

}  // namespace redoubt
