#pragma once

#include "game/ui/common/dimming_backdrop.h"

namespace redoubt {

class GoBtn;
class Text;

// Offers to resume the arcade run that was cut off.
class ContinueConfirm final : public DimmingBackdrop {
 public:
  Ref<GoBtn> goBtn;

  void OnOk();
  void OnCancel();

 private:
  void OnFirstFrame() override;
};

// The rating prompt.
class FeedBack final : public DimmingBackdrop {
 public:
  Ref<Text> confirm;
  Ref<Text> cancel;
  Ref<Text> title;

  void ConfirmBtn();
  void CloseBtn();

 private:
  void OnEnable() override;
};

}  // namespace redoubt
