#pragma once

#include "game/data/ids.h"
#include "game/ui/settings/switches.h"

namespace redoubt {

// Selects one of the nine languages.
class LanChoose final : public SettingButton {
 public:
  // The other languages' buttons.
  Ref<Object> mObj1, mObj2, mObj3, mObj4, mObj5, mObj6, mObj7, mObj8;
  Ref<Object> mStartBtn;
  LanguageId mLanNum = LanguageId::English;

  void Click();

 private:
  bool IsOn() const override;
};

}  // namespace redoubt
