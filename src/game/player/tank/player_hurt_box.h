#pragma once

#include "engine/scene/component.h"
#include "game/battle/hazards/storm_exposure.h"

namespace redoubt {

class MainTankAData;

// The hurt box of the player's tank: it turns contacts into hits.
class PlayerBeAtt final : public Component, public StormExposure {
 public:
  Ref<MainTankAData> script;

 private:
  void OnDisable() override { ClearStorms(); }
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override { LeaveStorm(other); }
  void TakeShot(const Trigger& shot);
};

}  // namespace redoubt
