#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Drags a long panel up and down between fixed limits, with some give beyond them.
class BGMove final : public Component {
 public:
  bool mIsDown = false;
  bool mIsSide = false;  // The drag has passed a limit.
  float mDownPosY = 0;   // The pointer at the press.
  float mNowPosY = 0;    // The panel at the press.
  float mSidePosY = 0;   // The pointer when the limit was passed.
  float mPosY = 0;
  Ref<Object> mAbilityBG;  // The panel.

  void Down();
  void Up();

 private:
  void OnFrame() override;
  void PlacePanel();
};

}  // namespace redoubt
