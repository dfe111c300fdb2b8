#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// Owns the objects, and calls the hooks of the components that run.
class World {
 public:
  static World& Get();

  World();
  ~World();

  // The hidden parents of the top-level objects: those of the scene, and those that outlive it.
  Object& sceneRoot() { return scene_root_; }
  Object& keptRoot() { return kept_root_; }

  void Enlist(Component& component);
  void Discharge(Component& component);
  void Doom(Object& object) { doomed_.emplace_back(&object); }

  void RunFirstFrameHooks();
  void RunStepHooks() { RunAll(&Component::OnStep); }
  void RunFrameHooks() { RunAll(&Component::OnFrame); }
  void FreeDestroyed();
  // Destroys everything below a root at once. Nobody hears of the contacts that this ends.
  void Clear(Object& root);

 private:
  void RunAll(void (Component::*hook)());
  void CloseGaps();

  std::vector<Component*> running_;  // In the order of enabling, with gaps.
  size_t gaps_ = 0;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  Object scene_root_{""};
  Object kept_root_{""};
};

}  // namespace redoubt
