#include "engine/scene/object.h"

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace redoubt {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  for (const Object* child : children_) delete child;
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->MoveUnder(parent != nullptr ? *parent : World::Get().sceneRoot());
  object->RefreshActivity();
  return *object;
}

Object* Object::FindInScene(std::string_view path) {
  Object* found = World::Get().sceneRoot().Find(path);
  return found != nullptr ? found : World::Get().keptRoot().Find(path);
}

std::string Object::Path() const { return parent() ? parent_->Path() + "/" + name_ : name_; }

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Object* inactive = nullptr;  // Of several with one name, an active one is the likelier meant.
  for (Object* child : children_) {
    if (child->destroyed_ || child->name_ != path.substr(0, slash)) continue;
    Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    if (found != nullptr && found->active_in_scene_) return found;
    if (inactive == nullptr) inactive = found;
  }
  return inactive;
}

void Object::MoveUnder(Object& parent) {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
  MarkMoved();
}

void Object::DetachChildren() {
  for (Object* child : std::vector(children_)) child->SetParent(nullptr);
}

void Object::KeepAcrossScenes() { SetParent(&World::Get().keptRoot()); }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActivity();
}

void Object::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  World::Get().Doom(*this);
  RefreshActivity();
}

void Object::DestroyAfter(double seconds) { Scheduler::Get().DestroyAfter(*this, seconds); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  attached.CreateIfDue();
  attached.RunIfDue();
  return attached;
}

// First the whole subtree learns its new state, and only then do the hooks run. Each of them looks
// at the state as it is by then, since an earlier one may have changed it again.
void Object::RefreshActivity() {
  std::vector<Component*> changed;
  CollectActivityChanges(changed);
  if (active_in_scene_) {
    // A disable hook has switched the object on again: the other components stop first, too.
    for (Component* component : changed) {
      if (!std::exchange(component->running_, false)) continue;
      World::Get().Discharge(*component);
      component->OnDisable();
    }
  }
  for (Component* component : changed) component->CreateIfDue();
  for (Component* component : changed) component->RunIfDue();
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
  const bool in_scene = active_ && !destroyed_ && parent_->active_in_scene_;
  if (in_scene == active_in_scene_) return;
  active_in_scene_ = in_scene;
  for (const auto& component : components_) {
    if (!in_scene) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : children_) child->CollectActivityChanges(changed);
}

}  // namespace redoubt
