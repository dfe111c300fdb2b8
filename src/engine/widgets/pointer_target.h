#pragma once

#include "engine/scene/event.h"

namespace redoubt {

// Makes its object's box take the fingers that land on it, so that they reach nothing beneath.
// By itself it does no more than that.
class PointerTarget : public Component {
 public:
  // Each finger that lands on the object, and its key. Points are in the world.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  // The pressing finger left the box or came back.
  virtual void OnCross(bool /*inside*/) {}
  // `click` unless the finger was lifted outside the box, lost, or taken over by a scroll view.
  virtual void OnRelease(bool /*click*/) {}
};

// Binds handlers to the press and the release.
class PointerEvents final : public PointerTarget {
 public:
  Event onDown;
  Event onUp;

  void OnPress(Vec2) override { onDown.Fire(); }
  void OnRelease(bool) override { onUp.Fire(); }
};

}  // namespace redoubt
