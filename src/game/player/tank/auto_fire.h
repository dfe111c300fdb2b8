#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class PlayerMoveAndFire;

// Asks the player's tank for a shot once a second while it has automatic fire.
class PlayerAutoAtt final : public Component {
 public:
  float checkTime = 0;  // Until the next request.
  Ref<PlayerMoveAndFire> script;

 private:
  void OnFrame() override;
};

}  // namespace redoubt
