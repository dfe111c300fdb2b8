#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Turns its object clockwise once a second, about itself or around its parent.
class BallRotaion final : public Component {
 public:
  bool bSelf = false;
  float due = 360;  // The angle of the turn about itself.

 private:
  void OnFrame() override;
};

}  // namespace redoubt
