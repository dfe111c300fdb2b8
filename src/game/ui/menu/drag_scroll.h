#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Drags a panel up and down between its limits, with some give beyond them. A panel longer than
// the screen has fixed limits; a shorter one can be dragged until it touches the screen's edges.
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
  struct Limits {
    float lowest;
    float highest;
    bool fits;  // On the screen as a whole.
  };

  Limits limits() const;
  void OnFrame() override;
  void PlacePanel();
};

}  // namespace redoubt
