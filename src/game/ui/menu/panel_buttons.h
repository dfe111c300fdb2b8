#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

// Opens a panel.
class PanelBtn : public PressTint {
 public:
  Ref<Object> panel;

  void Click();
};

// Opens the rating prompt, and goes away once that has been accepted.
class RateBtn final : public PanelBtn {
 private:
  void OnFrame() override;
};

// Opens the credits.
class MakingBtn final : public PressTint {
 public:
  Ref<Object> mMakingBG;

  void Click();
};

// Opens the talents or the shop.
class TalentBtn final : public PressTint {
 public:
  Ref<Object> mTalentBG;
  bool isshop = false;

  void OpenTalent();
};

// Closes a panel.
class BackBtn final : public PressTint {
 public:
  Ref<Object> mThisBG;

  void Back();
};

}  // namespace redoubt
