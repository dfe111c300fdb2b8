#pragma once

#include "game/battle/hazards/storm_exposure.h"
#include "game/enemies/front_sensor.h"

namespace redoubt {

class FriendlyData;
class FriendlyMoveAndFire;

// An ally's front sensor. It sees enemy tanks, bosses, and every block but the base's walls.
class FriendlyAtt : public FrontSensor {
 private:
  void OnCreate() override;
  bool IsTarget(const Trigger& other) const override;
  void Report() override;

  Ref<FriendlyMoveAndFire> tank_;
};

// An ally's hurt box.
class FriendlyBeAtt : public Component, public StormExposure {
 private:
  void OnDisable() override { ClearStorms(); }
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override { LeaveStorm(other); }

  FriendlyData& Record() const;
  void TakeShot(const Trigger& shot);
};

}  // namespace redoubt
