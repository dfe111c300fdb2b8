/*
 * Loads scenes by name and switches between them. A preload waits in a shared list, where
 * AdvanceLoads first fetches its blueprint and, on a later call, opens it once activation is
 * allowed. Opening clears the scene root before it spawns the new scene.
 */
#include "engine/scene/scenes.h"

#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/resources.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace redoubt {
namespace {

struct SceneState {
  std::string active;
  std::vector<std::shared_ptr<SceneLoad>> loads;
};

SceneState& State() { return Engine::Local<SceneState>(); }

const Blueprint* LoadScene(const std::string& name) {
  const Blueprint* scene = Resources::LoadTemplate("Scenes/" + name);
  if (scene == nullptr) Log::Error("The scene ", name, " can't be loaded");
  return scene;
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Preload(std::string name) {
  return State().loads.emplace_back(std::make_shared<SceneLoad>(std::move(name)));
}

void Scenes::Open(const std::string& name) {
  // Looked up first, so that a scene that can't be loaded leaves the current one standing.
  const Blueprint* scene = LoadScene(name);
  if (scene == nullptr) return;
  World::Get().Clear(World::Get().sceneRoot());
  State().active = name;
  Spawner::Spawn(*scene, scene->nodes.front().name, nullptr);
}

const std::string& Scenes::ActiveName() { return State().active; }

void Scenes::AdvanceLoads() {
  auto& loads = State().loads;
  // A load that only this list still holds is dropped, unless it was allowed: that one still
  // switches.
  std::erase_if(loads, [](const auto& load) {
    return load->done_ || (load.use_count() == 1 && !load->allowed_);
  });
  for (size_t i = 0; i < loads.size(); ++i) {
    SceneLoad& load = *loads[i];
    if (load.scene_ == nullptr) {
      load.scene_ = LoadScene(load.name_);
      load.done_ = load.scene_ == nullptr;
    } else if (load.allowed_) {
      load.done_ = true;
      // One switch at most in a call; other loads keep their place until the next.
      return Open(load.name_);
    }
  }
}

}  // namespace redoubt
