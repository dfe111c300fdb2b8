#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// The handlers that a click, a pointer event or the end of an animation calls, in order.
class Event {
 public:
  using Handler = std::function<void(Component&)>;

  struct Listener {
    Ref<Component> target;
    Handler handler;
  };

  // event.Add(*this, &ExitBtn::OnClick). A handler is forgotten with its component.
  template <class T>
  void Add(T& target, void (T::*handler)()) {
    listeners.push_back(
        {&target, [handler](Component& self) { (static_cast<T&>(self).*handler)(); }});
  }

  void Fire() const {
    // A handler may add listeners, so walk a copy.
    for (const Listener& listener : std::vector(listeners)) {
      if (listener.target) listener.handler(*listener.target);
    }
  }

  std::vector<Listener> listeners;
};

}  // namespace redoubt
