#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class AnimationPlayer;

// A boss's record: its hit points, the damage of its shots, its off-screen arrow and its death.
class AmyBossData : public Component {
 public:
  float mHp = 1;
  float mMaxHp = 1;
  float mDamage = 1;
  int mAddMoney = 1;                 // The worth of each coin that it drops.
  Ref<AnimationPlayer> mFlinch;      // Plays "Flinch" at a hit.
  std::vector<Ref<Object>> mWounds;  // Shown one after the other as the hit points fall.

  // Set by the placement.
  Ref<Object> mPlayerTank;
  Ref<Object> mArrow;
  Ref<Object> mCamera;
  float mWidth = 0;
  float mHeight = 0;

  // A player bullet's hit, and a mine's, whose kill is silent.
  void BePlayerAtt(float damage);
  void Hurt(float damage);
  void SetArrow();
  void DataReset();

 private:
  void OnFrame() override;
  void OnDisable() override;
  void ShowWounds();
  void Die();
};

}  // namespace redoubt
