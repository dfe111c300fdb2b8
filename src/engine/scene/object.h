#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/ref.h"

namespace redoubt {

class Component;

// The game defines the tags; to the engine they are numbers, and 0 is no tag.
enum class Tag : uint8_t;

// A node of the scene: a name, a tag, a transform, a box, components and children.
class Object final : public Tracked {
 public:
  // A new, empty, active object.
  static Object& Create(std::string name, Object* parent = nullptr);
  // The object at a path from the top of the scene, active or not: "Canvas/MAP".
  static Object* FindInScene(std::string_view path);

  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Tag tag() const { return tag_; }
  // "Canvas/ObstacleBG/Brick1(Clone)", for messages.
  std::string Path() const;

  // The tree. Copy `children()` before a loop that spawns, destroys or re-parents.
  Object* parent() const { return parent_ != nullptr && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<Object*>& children() const { return children_; }
  // The descendant at a path, active or not.
  Object* Find(std::string_view path) const;
  // Makes this the last child of `parent` (none: top level). It stays where it is in the world.
  void SetParent(Object* parent);
  void DetachChildren();

  // `active` is this object's own switch; it is in the scene when its ancestors are active too.
  bool active() const { return active_; }
  bool activeInScene() const { return active_in_scene_; }
  void SetActive(bool active);

  // Switches the object off for good, at once. References to it read as empty from the end of
  // this frame on.
  void Destroy();
  void DestroyAfter(double seconds);
  bool destroyed() const { return destroyed_; }
  // Lifts the object to the top level, where it stays when the scene changes.
  void KeepAcrossScenes();

  // The transform, in the parent's frame; rotations are Euler angles in degrees.
  Vec3 position() const { return position_; }
  Vec3 rotation() const { return rotation_; }
  Vec3 scale() const { return scale_; }
  void SetPosition(Vec3 position);
  void SetRotation(Vec3 degrees);
  void SetAngle(float degrees) { SetRotation({0, 0, degrees}); }
  void SetScale(Vec3 scale);

  const Affine& toWorld() const {
    if (moved_) Place();
    return to_world_;
  }
  // Asks for the cache lines that `toWorld` reads when the object has not moved, for a loop over
  // many objects to have them at hand a little later.
  void FetchWorldTransform() const {
    __builtin_prefetch(&moved_);
    __builtin_prefetch(&to_world_.origin);
  }
  Vec3 worldPosition() const { return toWorld().origin; }
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(Vec3 degrees);
  // Whether the object shows its back, as after a half turn about y.
  bool IsTurned() const;

  // Fades the object and all below it.
  float opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // The box of a widget, centred on the object.
  Vec2 size() const;
  Rect box() const { return Rect::Around({}, size()); }
  // Along an axis that stretches, the parent's size is added to this.
  void SetSize(Vec2 size);

  // The first component of a type, or none; `Require` is for where none would be a mistake.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) Fatal((Path() + " lacks a component that it needs").c_str());
    return *found;
  }
  // The same on this object or its nearest ancestor that has one.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetAbove<T>();
  }
  // On an active object, the new component's creation and enable hooks run inside this call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Spawner;

  explicit Object(std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  void MoveUnder(Object& parent);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  void MarkMoved();
  void Place() const;
  Vec2 AnchorPoint() const;
  Basis WorldTurn() const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  Tag tag_{};
  bool active_ = true;
  bool active_in_scene_ = false;
  bool destroyed_ = false;
  float opacity_ = 1;
  Vec3 position_;
  Vec3 rotation_;
  Vec3 scale_ = kUnitScale;
  Vec2 size_;
  Vec2 anchor_;   // The point of the parent's box that `position_` counts from: -1 to 1 each way.
  Vec2 stretch_;  // 1 along an axis that stretches with the parent, else 0.
  // Side by side, as `toWorld` reads both.
  mutable bool moved_ = true;  // `to_world_` is out of date, and so is that of every descendant.
  mutable Affine to_world_;
  std::string name_;
};

}  // namespace redoubt
