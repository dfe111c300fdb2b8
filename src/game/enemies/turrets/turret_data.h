#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class AnimationPlayer;

// A turret's record: hit points, the box that blocks movers, its off-screen arrow and its death.
class AmyBatterysData : public Component {
 public:
  float mHp = 1;
  float mMaxHp = 1;
  float mDamage = 1;
  float mWidth = 159;
  float mHeight = 200;
  int mAddMoney = 1;           // The value of each coin it drops.
  Ref<AnimationPlayer> mount;  // Holds its pictures, and flinches at a hit.

  // Set by the placer.
  Ref<Object> mPlayerTank;
  Ref<Object> mArrow;
  Ref<Object> mCamera;

  void BePlayerAtt(float damage);

 private:
  void OnDisable() override { mHp = mMaxHp; }
  void OnFrame() override;
  void Die();
};

// A turret's hit box.
class AmyBatterysBeAtt : public Component {
 private:
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
