#pragma once

#include "game/ui/common/press_tint.h"

namespace redoubt {

// These buttons have no action yet, so no scene places them.

// "More", with a badge for new players.
class MoreBtn final : public PressTint {
 public:
  Ref<Object> moneyAnimation;  // The badge.

  void Click() {}

 private:
  void OnEnable() override;
};

// "Praise".
class PraiseBtn final : public PressTint {
 public:
  void Click() {}
};

// "Offline"; it only sounds.
class OffLineBtn final : public PressTint {
 public:
  void Click();
};

// A backdrop's click, which is swallowed.
class CancelBGClick final : public Component {
 public:
  void Click() {}
};

}  // namespace redoubt
