#pragma once

#include <optional>

#include "engine/widgets/pointer_target.h"

namespace redoubt {

// Fires `onClick` when a finger that pressed it is lifted on it.
class Button final : public PointerTarget {
 public:
  Event onClick;
  bool interactable = true;
  float pressedScale = 0.95F;  // How far it gives under the finger.

  void OnPress(Vec2 point) override;
  void OnRelease(bool click) override;

 private:
  std::optional<Vec3> resting_scale_;  // While it is pressed.
};

}  // namespace redoubt
