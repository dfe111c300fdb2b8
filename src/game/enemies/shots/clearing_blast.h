#pragma once

#include "game/enemies/shots/timed_hazard.h"

namespace redoubt {

// A blast that destroys the blocks and the grass that it touches.
class AmyBossBrickBoom : public TimedHazard {
 public:
  bool bGrass = true;

 private:
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
