#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

// The base of a turret's fire controller. Its clock stands while enemies are frozen.
class TurretGun : public Component {
 public:
  float mAttTime = 0;
  float mAttInterval = 1;
  Ref<Object> flashes;  // They flash whenever this is switched on.

 protected:
  void OnEnable() override;
  // Every frame outside the freeze.
  virtual void Operate() = 0;
  // Advances the clock. When that has reached `due`, takes an interval off it and is true.
  bool TickTo(float due);
  void Flash();

 private:
  void OnFrame() final;
};

// A turret gun that fires bullets, and shows another picture while it charges.
class ChargingTurretGun : public TurretGun {
 public:
  enum class State { Standby, Fire };

  State mState = State::Standby;
  State mLastState = State::Standby;
  std::string mBulletName;
  float mFireAnimationTime = 0;  // From this far into the interval it charges.
  Ref<Object> mStandby;
  Ref<Object> mFire;

 protected:
  void UpdatePicture();
  void Recoil();
};

}  // namespace redoubt
