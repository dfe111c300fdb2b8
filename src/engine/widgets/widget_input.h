#pragma once

#include <vector>

#include "engine/host/input_event.h"
#include "engine/scene/object.h"

namespace redoubt {

class KeyBinding;

// Leads fingers and keys to the pointer targets that they press. Points are in the world.
class WidgetInput {
 public:
  // The topmost object that takes a finger at this point, or none.
  static Object* TargetAt(Vec2 point);
  // Every object of the scene that takes fingers, wherever it is and whatever lies over it.
  static std::vector<Object*> Targets();
  static void Scroll(Vec2 point, float notches);

  void FingerDown(int finger, Vec2 point);
  void FingerMove(int finger, Vec2 point);
  void FingerUp(int finger);
  void KeyDown(Key key);
  void KeyUp(Key key);

  // Every press is matched by a release, also when its target has left the scene.
  void ReleaseVanished();
  void ReleaseAll();

 private:
  struct FingerHold {
    int finger;
    Ref<Object> target;
    Vec2 start;
    bool inside = true;
  };

  struct KeyHold {
    Key key;
    Ref<KeyBinding> binding;
    bool pressing = false;  // Not while a newer key of its group is held.
  };

  void SettleKeys();

  std::vector<FingerHold> fingers_;
  std::vector<KeyHold> keys_;  // Oldest first.
};

}  // namespace redoubt
