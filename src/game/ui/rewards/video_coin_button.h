#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

class CoinWordAnimationEx;

// The wobbling button that pays coins for every video watched.
class MovieBtn final : public PressTint {
 public:
  Ref<CoinWordAnimationEx> coinAnimation;
  float mSpeedTime = 0;  // The wobble's clock and angle.
  float mRotationZ = 0;

  void Click();
  void ShowCoin();

 private:
  void OnFrame() override;
};

}  // namespace redoubt
