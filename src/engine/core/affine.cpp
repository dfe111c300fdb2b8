/*
 * Builds and undoes turns, and measures how rectangles lie to each other after a transform. Patch
 * tests compare shadows on the normals of the sides, using the small helpers above them.
 */
#include "engine/core/affine.h"

#include <algorithm>
#include <limits>

namespace redoubt {
namespace {

// Cosine and sine, exact for right angles so that upright things stay exactly upright.
Vec2 Turn(float degrees) {
  // The remainder keeps its sign, and the mask below wraps it: -90 gives -1, then index 3, which
  // is {0, -1}.
  const float quarters = std::fmod(degrees, 360.0F) / 90;
  if (quarters != std::floor(quarters)) return Heading(Radians(degrees));
  constexpr Vec2 kRightAngles[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return kRightAngles[static_cast<int>(quarters) & 3];
}

float RoundedDegrees(float radians) { return std::round(Degrees(radians) * 1000) / 1000; }

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
Vec2 Centre(const Patch& patch) { return patch.origin + (patch.across + patch.up) / 2; }

// Half the length of the patch's shadow on `axis`, which must be a unit vector.
float Reach(const Patch& patch, Vec2 axis) {
  return (std::abs(Dot(patch.across, axis)) + std::abs(Dot(patch.up, axis))) / 2;
}

}  // namespace

Basis Basis::FromEuler(Vec3 degrees) {
  const Vec2 z = Turn(degrees.z);
  const Basis about_z{{z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1}};
  if (degrees.x == 0 && degrees.y == 0) return about_z;

  const Vec2 x = Turn(degrees.x);
  const Vec2 y = Turn(degrees.y);
  const Basis about_x{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}};
  const Basis about_y{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}};
  // The rightmost factor acts first, which gives the order z, x, y that ToEuler takes apart.
  return about_y * about_x * about_z;
}

Vec3 Basis::ToEuler() const {
  // Rounding errors can push the sine just past 1, where asin would give NaN.
  return {RoundedDegrees(std::asin(std::clamp(-z.y, -1.0F, 1.0F))),
          RoundedDegrees(std::atan2(z.x, z.z)), RoundedDegrees(std::atan2(x.y, y.y))};
}

Rect Patch::Bounds() const { return Rect::Around(Centre(*this), Abs(across) + Abs(up)); }

float Patch::DistanceTo(const Patch& other) const {
  const Vec2 between = Centre(other) - Centre(*this);
  // Starts below any gap, because overlapping patches give negative ones.
  float gap = std::numeric_limits<float>::lowest();
  for (const Vec2 side : {across, up, other.across, other.up}) {
    const Vec2 axis = Normalized({-side.y, side.x});
    // For two upright 2 by 2 squares with centres 5 apart along x, the x axis gives 5 - 1 - 1 = 3
    // and the y axis -2, so the result is 3.
    gap = std::max(gap, std::abs(Dot(between, axis)) - Reach(*this, axis) - Reach(other, axis));
  }
  return gap;
}

bool Patch::Overlaps(const Patch& other) const {
  return Bounds().Overlaps(other.Bounds()) && DistanceTo(other) <= 0;
}

Vec2 Affine::Unapply(Vec2 point) const {
  const float area = basis.x.x * basis.y.y - basis.x.y * basis.y.x;
  if (area == 0) return {};
  const Vec2 v = point - origin.xy();
  // Inverts the flat part of the basis: with axes {2, 0} and {0, 4} at the origin, {6, 8} gives
  // {24, 16} / 8 = {3, 2}.
  return Vec2{v.x * basis.y.y - v.y * basis.y.x, v.y * basis.x.x - v.x * basis.x.y} / area;
}

}  // namespace redoubt
