#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The base of the hit boxes that a mine's flames set alight: those of enemy tanks and bosses.
// It burns once a second, from a tenth of a second after `Ignite` until the flame is left.
class Burning : public Component {
 public:
  static constexpr float kFlameHeadStart = 0.9F;

  bool mIsFlame = false;
  float mFlameTime = kFlameHeadStart;
  float mFlameDamage = 0;

  // Stops the burning.
  void ResetFlameData();

 protected:
  // `flame` is a piece tagged MineFlame.
  void Ignite(const Trigger& flame);
  virtual void Burn(float damage) = 0;

 private:
  void OnDisable() override { ResetFlameData(); }
  void OnFrame() override;
  void OnExit(Trigger& other) override;
};

}  // namespace redoubt
