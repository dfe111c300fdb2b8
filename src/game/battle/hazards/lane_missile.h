#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A missile of boss 6, which sweeps down a lane until it meets the player's tank or an ally.
class Boss6DaoDan final : public Component {
 public:
  float speed = 1200;

  void MyDestroy();

 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void Explode();
};

}  // namespace redoubt
