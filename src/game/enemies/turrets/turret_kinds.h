#pragma once

#include "game/enemies/turrets/turret_gun.h"

namespace redoubt {

class AnimationPlayer;

// The normal turret: while the player is in range, a burst in all four directions each interval.
class AmyBatteryFire : public ChargingTurretGun {
 public:
  float mCreateBulletInterval = 0;  // Between the volleys of a burst.
  bool mCanFire = false;            // The player is in range.
  bool mIsFire = false;             // A burst is due at the end of this interval.

 private:
  void OnEnable() override;
  void Operate() override;
  Routine Burst();
  void FireVolley();
};

// The normal turret's range trigger.
class AmyBatteryAtt : public Component {
 private:
  void OnEnter(Trigger& other) override { Notice(other, true); }
  void OnExit(Trigger& other) override { Notice(other, false); }
  void Notice(const Trigger& other, bool inside);
};

// The barrage turret: a ring of twelve shots each interval.
class AmyBarrageBatteryFire : public ChargingTurretGun {
 private:
  void Operate() override;
};

// The laser turret: each interval it draws a line to the player and fires a bolt along it.
class AmyLaserBatteryFire : public TurretGun {
 public:
  float mRedLineTime = 0;  // Until the first shot.
  Ref<AnimationPlayer> crystal;

 private:
  void Operate() override;
  Routine AimAndFire();
};

}  // namespace redoubt
