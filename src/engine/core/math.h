/*
 * Small value types for points, rectangles and colours, with the arithmetic the engine builds on.
 * They hold plain floats and check nothing, so callers keep the ranges and the order of corners.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace redoubt {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// A point or a direction in the plane, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  // Compares exactly, without tolerance, so results of different calculations may differ by a
  // rounding error.
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// `t` is not limited to 0 to 1: from {0, 0} to {10, 0}, 1.5 gives {15, 0}.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// The unit vector at an angle counter-clockwise from +x.
inline Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The unit vector along `v`, or `fallback` when `v` has no length.
inline Vec2 Normalized(Vec2 v, Vec2 fallback = {0, -1}) {
  // Testing the length first avoids a division by zero; the default fallback points straight down.
  const float length = Length(v);
  return length > 0 ? v / length : fallback;
}

// A position with depth, a scale, or Euler angles in degrees.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x0, float y0, float z0 = 0) : x(x0), y(y0), z(z0) {}
  // Left implicit so that a Vec2 can stand where a Vec3 is expected, at depth 0.
  constexpr Vec3(Vec2 point, float z0 = 0) : x(point.x), y(point.y), z(z0) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

// A default Vec3 is all zeros, which as a scale would shrink everything to a point.
inline constexpr Vec3 kUnitScale{1, 1, 1};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Distance3(Vec3 a, Vec3 b) { return std::sqrt(Dot(a - b, a - b)); }

// An upright rectangle.
struct Rect {
  // `min` must not exceed `max` on either axis; otherwise Contains refuses every point.
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    // Centre {1, 1} with size {4, 2} gives the corners {-1, 0} and {3, 2}.
    return {centre - size / 2, centre + size / 2};
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 point) const {
    // All four edges belong to the rectangle, so a point on a shared edge lies in both neighbours.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Touching edges count.
  constexpr bool Overlaps(const Rect& other) const {
    // Two ranges meet when each starts no later than the other ends: 0 to 2 and 2 to 3 do. Both
    // axes must meet.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
};

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  // The defaults make an opaque white.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  // Multiplies the alpha already there, so fading twice by 0.5 leaves a quarter of it.
  constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace redoubt
