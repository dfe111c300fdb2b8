#pragma once

#include "game/ui/common/dimming_backdrop.h"

namespace redoubt {

class Text;

// The popup of the first battle, which holds game time and says what to do.
class GameGuild final : public DimmingBackdrop {
 public:
  Ref<Text> confirm;
  Ref<Text> showInfo;

  void BtnConfirmPressed();

 private:
  void OnEnable() override;
};

}  // namespace redoubt
