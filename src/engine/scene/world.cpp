/*
 * Calls the hooks of the running components in the order of enabling, and frees destroyed objects.
 * A component's `slot_` is its index in `running_`; one that leaves turns its entry into a null,
 * and the gaps are closed only between rounds. First-frame hooks run before every round.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/contact/contacts.h"
#include "engine/engine.h"

namespace redoubt {

World& World::Get() { return Engine::Local<World>(); }

World::World() {
  scene_root_.active_in_scene_ = true;
  kept_root_.active_in_scene_ = true;
}

World::~World() = default;

void World::Enlist(Component& component) {
  component.slot_ = static_cast<int>(running_.size());
  running_.push_back(&component);
  if (!component.started_) unstarted_.emplace_back(&component);
}

// Erasing the entry instead would shift the slots of all later components, and upset a round that
// is under way.
void World::Discharge(Component& component) {
  running_[std::exchange(component.slot_, -1)] = nullptr;
  ++gaps_;
}

void World::RunFirstFrameHooks() {
  Contacts& contacts = Contacts::Get();
  while (!unstarted_.empty()) {
    // The list is taken away first, so components enabled by these hooks gather in a new one,
    // which the outer loop then handles.
    for (const Ref<Component> component : std::exchange(unstarted_, {})) {
      // A component that was disabled and enabled again before its start is listed twice;
      // `started_` stops the second call.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      component->OnFirstFrame();
      contacts.DeliverExits();
    }
  }
}

void World::RunAll(void (Component::*hook)()) {
  RunFirstFrameHooks();
  CloseGaps();
  Contacts& contacts = Contacts::Get();
  // Whatever is enabled on the way comes after `count`, and waits for the next round.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i] == nullptr) continue;
    (running_[i]->*hook)();
    contacts.DeliverExits();
  }
}

void World::CloseGaps() {
  constexpr size_t kToleratedGaps = 64;
  if (gaps_ < kToleratedGaps) return;
  gaps_ = 0;
  std::erase(running_, nullptr);
  // With 64 gaps before it, the component in slot 70 moves to slot 6.
  for (size_t i = 0; i < running_.size(); ++i) running_[i]->slot_ = static_cast<int>(i);
}

void World::FreeDestroyed() {
  for (const Ref<Object> object : std::exchange(doomed_, {})) {
    if (!object) continue;  // It went with an ancestor.
    std::erase(object->parent_->children_, object.get());
    delete object.get();
  }
}

// Also frees objects under the other root that were already doomed.
void World::Clear(Object& root) {
  // The hooks that run on the way out may make new objects.
  while (!root.children_.empty()) {
    for (Object* object : std::vector(root.children_)) object->Destroy();
    Contacts::Get().DropExits();
    FreeDestroyed();
  }
}

}  // namespace redoubt
