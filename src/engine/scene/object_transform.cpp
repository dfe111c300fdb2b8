// Where an object is: its transform and its box.

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace redoubt {
namespace {

// By how much an axis must grow to keep its length when its frame's axis changes.
float Rescale(Vec3 old_axis, Vec3 new_axis) {
  // Example: an old axis of length 2 and a new one of length 4 give sqrt(4 / 16) = 0.5, so a scale
  // of 3 becomes 1.5 and the length stays 6. An axis of no length gives 1, which avoids dividing
  // by zero.
  const float squared = Dot(new_axis, new_axis);
  return squared > 0 ? std::sqrt(Dot(old_axis, old_axis) / squared) : 1;
}

}  // namespace

void Object::SetParent(Object* parent) {
  Object& next = parent != nullptr ? *parent : World::Get().sceneRoot();
  for (const Object* above = &next; above != nullptr; above = above->parent_) {
    if (above == this) return Log::Error(Path(), " can't be put below itself");
  }
  // Taken before MoveUnder, since it depends on the old parent.
  const Vec3 place = worldPosition();
  const Basis from = parent_->toWorld().basis;
  const Basis to = next.toWorld().basis;
  if (from != to) {
    // WorldTurn holds rotation without scale, so its transpose is its inverse.
    rotation_ = (next.WorldTurn().Transposed() * WorldTurn()).ToEuler();
    scale_.x *= Rescale(from.x, to.x);
    scale_.y *= Rescale(from.y, to.y);
  }
  MoveUnder(next);
  SetWorldPosition(place);
  // Last, because the hooks it runs should find the object in its final place.
  RefreshActivity();
}

void Object::SetPosition(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  MarkMoved();
}

void Object::SetRotation(Vec3 degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  MarkMoved();
}

void Object::SetScale(Vec3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkMoved();
}

void Object::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  MarkMoved();
}

void Object::SetWorldPosition(Vec3 position) {
  const Affine& frame = parent_->toWorld();
  // Undoes what Place does: with a parent 200 wide and an anchor of 1, the anchor point is at 100,
  // so a point at 130 in the parent's frame gives a position of 30.
  SetPosition({frame.Unapply(position.xy()) - AnchorPoint(), position.z - frame.origin.z});
}

void Object::SetWorldRotation(Vec3 degrees) {
  const Basis above = parent_->WorldTurn();
  // Without a turn above, the angles are stored just as given, not as another triple for the same
  // turn.
  SetRotation(above == Basis() ? degrees
                               : (above.Transposed() * Basis::FromEuler(degrees)).ToEuler());
}

bool Object::IsTurned() const { return WorldTurn().z.z < 0; }

Basis Object::WorldTurn() const {
  return parent_ != nullptr ? parent_->WorldTurn() * Basis::FromEuler(rotation_) : Basis();
}

Vec2 Object::size() const {
  // A size of -40 that stretches in a parent 300 wide gives 260.
  return stretch_ == Vec2() ? size_ : size_ + Scaled(parent_->size(), stretch_);
}

Vec2 Object::AnchorPoint() const {
  return anchor_ == Vec2() ? Vec2() : Scaled(parent_->size(), anchor_) / 2;
}

void Object::MarkMoved() {
  // Stopping here is sound because a stale object has only stale descendants: Place brings the
  // parent up to date before it finishes a child.
  if (moved_) return;
  moved_ = true;
  for (Object* child : children_) child->MarkMoved();
}

void Object::Place() const {
  moved_ = false;
  if (parent_ == nullptr) return;
  const Basis turn = rotation_ == Vec3() ? Basis() : Basis::FromEuler(rotation_);
  const Affine& frame = parent_->toWorld();
  to_world_.basis = frame.basis * Basis{turn.x * scale_.x, turn.y * scale_.y, turn.z * scale_.z};
  to_world_.origin = frame.Apply(position_ + AnchorPoint());
}

}  // namespace redoubt
