#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The front box of the player's tank, which pushes bricks over and opens the prop box.
class PlayerAtt final : public Component {
 private:
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
