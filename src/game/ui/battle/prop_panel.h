#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

class Text;

// The panel of a prop box, which spills the box's coins and items for a rewarded video.
class PropSceneSet final : public Component {
 public:
  Ref<Text> mDes;
  float mNum = -1;  // Chooses what a PropMovieBtn pays.
  Ref<Object> box;

  void ShowRewarded();
  void OnReward();
  void OnAdEnd() { object().SetActive(false); }

 private:
  void OnEnable() override;
  // However the panel is closed, the box can be opened again.
  void OnDisable() override;

  Vec2 box_point_;  // Where the box stood; it may be shot to pieces meanwhile.
};

// The button that closes the prop panel.
class PropExitBtn final : public PressTint {
 public:
  void Click();
};

// A button for the prop panel that pays a few coins and leaves the box shut for good.
class PropMovieBtn final : public PressTint {
 public:
  void Click();
};

}  // namespace redoubt
