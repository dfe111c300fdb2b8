#pragma once

#include "game/enemies/front_sensor.h"

namespace redoubt {

class AmyTanksMoveAndFire;

// An enemy tank's front sensor. It sees blocks, allies, and the player's tank outside grass.
class AmyAtt : public FrontSensor {
 private:
  void OnCreate() override;
  bool IsTarget(const Trigger& other) const override;
  void Report() override;

  Ref<AmyTanksMoveAndFire> tank_;
};

}  // namespace redoubt
