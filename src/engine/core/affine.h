#pragma once

#include "engine/core/math.h"

namespace redoubt {

// A turn and a stretch in space, as the images of the three axes.
struct Basis {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};

  // The turn about z, then x, then y by the three angles in degrees.
  static Basis FromEuler(Vec3 degrees);

  // For a pure turn: angles that give it, and its inverse.
  Vec3 ToEuler() const;
  Basis Transposed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }

  bool operator==(const Basis&) const = default;
  Vec3 operator*(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Basis operator*(const Basis& inner) const {
    return {*this * inner.x, *this * inner.y, *this * inner.z};
  }
};

// A rectangle as it lies in the plane after a transform: a parallelogram.
struct Patch {
  Vec2 origin;
  Vec2 across;
  Vec2 up;

  bool operator==(const Patch&) const = default;
  Rect Bounds() const;
  // The widest gap between a side and `other`; when they overlap, minus the depth of the overlap.
  float DistanceTo(const Patch& other) const;
  // Touching edges count.
  bool Overlaps(const Patch& other) const;
};

// Where an object's own frame lies in the world. The screen sees it flat, along z.
struct Affine {
  Basis basis;
  Vec3 origin;

  Vec3 Apply(Vec3 point) const { return origin + basis * point; }
  Patch Apply(const Rect& rect) const {
    return {Apply(rect.min).xy(), basis.x.xy() * rect.size().x, basis.y.xy() * rect.size().y};
  }
  // The point of this frame that is seen at `point`; the origin if the frame has no area.
  Vec2 Unapply(Vec2 point) const;
};

}  // namespace redoubt
