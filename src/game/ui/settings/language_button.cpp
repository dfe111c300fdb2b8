/*
 * Switches the language: stores this button's number, leaves only this button lit, and rewrites
 * the start screen's texts.
 */
#include "game/ui/settings/language_button.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/menu/start_screen.h"

namespace redoubt {

COMPONENT(LanChoose) {
  INHERITS(SettingButton);
  FIELDS(mObj1, mObj2, mObj3, mObj4, mObj5, mObj6, mObj7, mObj8, mStartBtn, mLanNum);
  HANDLERS(Click);
}

bool LanChoose::IsOn() const { return PlayerData::Instance().mLanguage == mLanNum; }

void LanChoose::Click() {
  // Pressing the current language does nothing, not even a click sound.
  if (IsOn()) return;
  PlaySound(kClickSound);
  PlayerData::Instance().SetLanguage(mLanNum);
  SetSpriteOn();
  // This button must not be among the eight, or it would be switched off again.
  for (const Ref<Object>& other : {mObj1, mObj2, mObj3, mObj4, mObj5, mObj6, mObj7, mObj8}) {
    other->Require<LanChoose>().SetSpriteOff();
  }
  GoBtn& screen = mStartBtn->Require<GoBtn>();
  // Comes after SetLanguage, because these texts were looked up under the old language.
  // BarrierText doesn't cover goText, so that follows separately.
  screen.BarrierText();
  screen.goText->text = Localized("开始");
}

}  // namespace redoubt
