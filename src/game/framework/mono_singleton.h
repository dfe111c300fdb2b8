#pragma once

#include <string>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace redoubt {

// The name under which a COMPONENT block declares a class.
std::string ComponentName(const std::type_info& type);

// The base of a component of which there is one: the newest in the scene, or else one that is
// made on first use, on an object named after the class.
template <class T>
class QV_MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    T& made = Object::Create(ComponentName(typeid(T))).template Add<T>();
    instance() = &made;
    return made;
  }

  // The instance, without making one.
  static T* Existing() {
    T* found = instance();
    return found != nullptr && !found->object().destroyed() ? found : nullptr;
  }

 protected:
  void OnCreate() override { instance() = static_cast<T*>(this); }

  // The creation hook of a singleton that survives scene changes. It retires the copy before it.
  void TakeOverForTheRun() {
    if (T* previous = Existing()) previous->object().Destroy();
    QV_MonoSingleton::OnCreate();
    object().KeepAcrossScenes();
  }

 private:
  struct Registered {
    Ref<T> component;
  };

  static Ref<T>& instance() { return Engine::Local<Registered>().component; }
};

}  // namespace redoubt
