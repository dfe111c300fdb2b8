#pragma once

#include <array>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace redoubt {

// The start screen's button for the reward box, which is ready eight hours after its last claim.
class AwardBox final : public Component {
 public:
  std::array<const Sprite*, 2> sprites{};  // Waiting, and ready.
  Ref<Image> image;
  Ref<Object> texiao;  // Shown while it is ready.
  Ref<Text> leftTime;  // The countdown.
  Ref<Object> panel;
  bool isCanGet = false;
  int lastAwardTime = 0;  // The time stamp of the last claim; 0 for never.

  void OnClickAward();
  void UpdateState();
  // Records a claim.
  void OnGetAward();

  bool WasEverClaimed() const { return lastAwardTime > 0; }

 private:
  void OnFirstFrame() override;
  void SetReady(bool ready);
};

}  // namespace redoubt
