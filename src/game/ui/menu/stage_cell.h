#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class ChooseStageManager;
class Image;
class Text;

// One stage of the stage panel.
class StageItem final : public Component {
 public:
  Ref<ChooseStageManager> manager;
  Ref<Image> mIcon;  // The background, which carries the button.
  Ref<Image> mLock;
  Ref<Text> mText1;
  int cmapid = 0;
  bool canChoose = false;

  void Init(ChooseStageManager& panel);
  void OnShow(int mapid, bool canchoose);
  void OnGotoStage();
};

}  // namespace redoubt
