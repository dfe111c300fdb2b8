#pragma once

#include "game/ui/rewards/chest_panel.h"

namespace redoubt {

class AwardBox;

// The panel of the reward box. Until the box has once been claimed it is the new-player gift.
class AwardBoxManager final : public ChestPanel {
 public:
  Ref<AwardBox> awardBox;
  Ref<Text> leftTime;  // A copy of the box's countdown.
  Ref<Text> newawardtitle;
  Ref<Text> openText;  // The captions of the plain claim and the claim with a video.
  Ref<Text> openText2;
  Ref<Object> shineImage;  // Shown while the box is ready.
  int addbet = 1;          // The multiplier of the claim under way.
  bool checkTime = false;  // It shows the timed box, not the new-player gift.

  void OnClickAward();
  void OnClickDoubleAward();
  void OnClickClose();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDoubleReward() override;
  int Claim() override;

  void ShowKind(bool timed);
};

}  // namespace redoubt
