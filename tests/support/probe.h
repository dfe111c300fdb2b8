#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/contact/trigger.h"
#include "engine/scene/event.h"

namespace redoubt {

// A component for testing the engine: it notes its hooks, and does in them what the test says.
class Probe : public Component {
 public:
  using Notes = std::vector<std::string>;

  // What all the probes have noted since the last call: "A enter B".
  static Notes Take();
  // A new object with a probe, and with a trigger of 100 x 100.
  static Probe& Make(const std::string& name, Vec2 position = {}, Object* parent = nullptr);

  void Note(const std::string& what) const;
  void Ping() { Note("ping"); }
  void Down() { Note("down"); }
  void Up() { Note("up"); }
  void Hide() { object().SetActive(false); }

  int number = 0;
  Ref<Object> friendObject;
  bool notesLife = false;
  std::function<void()> onDisable;
  std::function<void()> onFrame;
  std::function<void()> onStep;
  std::function<void(Trigger&)> onEnter;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;
};

// Adds a template to the running game, and spawns it.
Object& SpawnJson(class Driver& game, const std::string& json);

}  // namespace redoubt
