#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace redoubt {

// A box that reports contacts to the components of its object. It follows the object's full
// transform, and counts while it runs.
class Trigger final : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 offset;

  bool running() const { return body_ >= 0; }
  Patch Shape() const { return object().toWorld().Apply(Rect::Around(offset, size)); }
  // The gap between the two boxes as they lie now; below 0 when they overlap.
  float DistanceTo(const Trigger& other) const { return Shape().DistanceTo(other.Shape()); }

 private:
  friend class Contacts;

  void OnEnable() override;
  void OnDisable() override;

  int body_ = -1;  // Its number in Contacts while it runs.
};

}  // namespace redoubt
