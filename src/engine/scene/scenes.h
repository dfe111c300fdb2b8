#pragma once

#include <memory>
#include <string>

namespace redoubt {

class Blueprint;

// A scene on its way in. It loads over the next frames and then waits until it may activate.
class SceneLoad {
 public:
  // Where the progress stands while activation is held back.
  static constexpr float kReady = 0.9F;

  explicit SceneLoad(std::string name) : name_(std::move(name)) {}

  float progress() const { return done_ ? 1 : scene_ != nullptr ? kReady : 0; }
  // The scene has been switched to, or could not be loaded (which is logged).
  bool done() const { return done_; }
  // The switch comes at the end of the first frame in which the scene is ready.
  void AllowActivation() { allowed_ = true; }

 private:
  friend class Scenes;

  std::string name_;
  const Blueprint* scene_ = nullptr;
  bool allowed_ = false;
  bool done_ = false;
};

// The scenes, by their names under "Scenes/". A switch destroys every object but those that are
// kept across scenes.
class Scenes {
 public:
  // Starts a load with activation held back. It is dropped when nobody holds it any longer.
  static std::shared_ptr<SceneLoad> Preload(std::string name);
  // Switches at once; for the first scene, outside any handler.
  static void Open(const std::string& name);
  static const std::string& ActiveName();

 private:
  friend class Engine;

  static void AdvanceLoads();
};

}  // namespace redoubt
