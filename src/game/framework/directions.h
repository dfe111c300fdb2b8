#pragma once

#include "engine/core/math.h"

namespace redoubt {

// The four-way direction of bullets, tanks, bosses, spiked balls, storms and mine arms.
enum class DirCode { Down, Up, Left, Right };

// The player's movement input.
enum class MoveDir { Stop, Up, Down, Left, Right };

// One unit along a direction.
constexpr Vec2 Along(DirCode dir) {
  switch (dir) {
    case DirCode::Down:
      return {0, -1};
    case DirCode::Up:
      return {0, 1};
    case DirCode::Left:
      return {-1, 0};
    case DirCode::Right:
      return {1, 0};
  }
  return {};
}

// The same as an angle in degrees, counter-clockwise from +x.
constexpr float AngleOf(DirCode dir) {
  constexpr float kAngles[] = {-90, 90, 180, 0};
  return kAngles[static_cast<int>(dir)];
}

constexpr DirCode Opposite(DirCode dir) { return static_cast<DirCode>(static_cast<int>(dir) ^ 1); }
constexpr bool IsVertical(DirCode dir) { return dir == DirCode::Down || dir == DirCode::Up; }

// Makes a draw of 0 to 2 into one of the three directions other than `avoided`.
constexpr DirCode OtherDirection(int draw, DirCode avoided) {
  const auto drawn = static_cast<DirCode>(draw);
  return drawn == avoided ? DirCode::Right : drawn;
}

}  // namespace redoubt
