#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class MainTankAData;

// The base of every pick-up: it pops out for two seconds, and then the player's tank can take it.
class AbilityParent : public Component {
 public:
  float mMoveTime = 0;  // The pop clock; a spawner starts it later for less of a pop.
  float mPosX = 0;
  float mPosY = 0;
  bool mCanGet = false;  // The pop has ended.
  bool mGet = false;     // The tank is on it.
  float mDeltaX = 0;     // The speed of the drift.
  float mDeltaY = 0;     // The strength of the bounce.
  float mDectionX = 0;   // 0 drifts right, 1 left.
  float enableDelay = 0.5F;
  Ref<Trigger> collider2d;
  Ref<MainTankAData> maintank;

  void EnableItem();
  void Move();
  void ResetData();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;

  bool IsTaken() const { return mGet && mCanGet; }
  void PlayPickUpSound() const;
};

}  // namespace redoubt
