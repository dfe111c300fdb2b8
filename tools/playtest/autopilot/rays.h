#pragma once

#include <limits>

#include "playtest/autopilot/sight.h"

// How far boxes can go in a straight line.

namespace redoubt::pilot {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

inline DirCode NearestDirection(Vec2 v) {
  if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? DirCode::Right : DirCode::Left;
  return v.y > 0 ? DirCode::Up : DirCode::Down;
}

// The part of a vector that lies across a direction, and the size of a box along it.
inline float Across(Vec2 v, DirCode dir) { return IsVertical(dir) ? v.x : v.y; }
inline float LengthAlong(Vec2 size, DirCode dir) { return IsVertical(dir) ? size.y : size.x; }

// How far `moving` goes until it touches `other`; endless if it never does.
inline float Gap(const Box& moving, DirCode dir, const Box& other) {
  const Vec2 offset = other.centre - moving.centre;
  const Vec2 reach = (moving.size + other.size) / 2;
  if (std::abs(Across(offset, dir)) > Across(reach, dir)) return kEndless;
  const float ahead = Dot(offset, Along(dir));
  const float touching = LengthAlong(reach, dir);
  if (ahead < -touching) return kEndless;
  return std::max(ahead - touching, 0.0F);
}

// Until the centre is at the limit of its range.
float RoomToEdge(Vec2 centre, DirCode dir, Vec2 range);
// Until that, or an obstacle.
float RoomToDrive(const Sight& sight, const Box& tank, DirCode dir, Vec2 range);
// Until an enemy's shell bursts on an obstacle.
float RoomToFly(const Sight& sight, const Box& shell, DirCode dir);

}  // namespace redoubt::pilot
