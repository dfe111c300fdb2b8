#pragma once

#include "game/ui/rewards/chest_panel.h"

namespace redoubt {

// The panel of the daily gift, which the start screen keeps open for as long as the gift is due.
class NewAwardManager final : public ChestPanel {
 public:
  Ref<Text> awardText;  // The captions of the plain claim and the claim with a video.
  Ref<Text> doubleText;
  Ref<Object> closeButton;  // Shown once the gift is paid; before that, closing has no effect.
  int addebt = 1;           // The multiplier of the claim under way.

  void OnClickAward();
  void OnClickDoubleAward();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDoubleReward() override;
  int Claim() override;
};

}  // namespace redoubt
