#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace redoubt {

class Renderer;
class Trigger;

// A piece of behaviour on an object. Its constructor does nothing but set defaults; the engine
// calls the hooks. Any hook may spawn, deactivate, re-parent or destroy anything.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Tag tag() const { return object_->tag(); }
  // Another component of the same object.
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }
  template <class T>
  T& Require() const {
    return object_->Require<T>();
  }

  // A component runs while it is enabled and its object is in the scene.
  bool enabled() const { return enabled_; }
  bool running() const { return running_; }
  void SetEnabled(bool enabled);

  // Runs a routine up to its first wait. It ends when this object is deactivated: if it did that
  // itself, at its next wait. On an inactive object nothing runs.
  RoutineId Start(Routine routine);
  void Stop(RoutineId routine);
  void StopRoutines();

  // Calls one of this component's declared handlers by name, in game time. Such calls outlive
  // deactivation and die with the object.
  void CallAfter(std::string_view handler, double seconds);
  void CallRepeating(std::string_view handler, double first, double interval);
  void CancelCalls(std::string_view handler);

 protected:
  // Once, when the object is first in the scene, with the template's fields set.
  virtual void OnCreate() {}
  // Whenever the component starts or stops running.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first OnFrame and before the object is first drawn.
  virtual void OnFirstFrame() {}
  // Every physics step, and every frame. Time::Delta() is the time that the call covers.
  virtual void OnStep() {}
  virtual void OnFrame() {}
  // A trigger of this object began or ceased to touch `other`. OnExit also comes when either side
  // leaves the scene, so it may find this object inactive.
  virtual void OnEnter(Trigger& /*other*/) {}
  virtual void OnExit(Trigger& /*other*/) {}

 private:
  friend class Object;
  friend class World;
  friend class Scheduler;
  friend class Contacts;
  friend class Spawner;
  friend class Renderer;

  // For the engine's own components, as the renderer comes by.
  virtual void OnDraw(Renderer& /*renderer*/) const {}

  void CreateIfDue();
  void RunIfDue();

  Object* object_ = nullptr;
  int slot_ = -1;     // Its place in the world's list of running components.
  int routines_ = 0;  // How many it has going.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace redoubt
