#pragma once

#include "game/enemies/burning.h"

namespace redoubt {

// A boss's hit box, on a child of the boss. Only player bullets and mines get through.
class AmyBossBeAtt : public Burning {
 private:
  void OnEnter(Trigger& other) override;
  void Burn(float damage) override;
};

// Two sensors that a boss may carry. They react to nothing.
class AmyBossAtt : public Component {};

class AmyBossFireAtt : public Component {
 public:
  int mDir = 0;
};

}  // namespace redoubt
