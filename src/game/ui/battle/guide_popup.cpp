/*
 * Freezes game time when the popup opens and sets it back to normal speed when the confirm button
 * is pressed, while the base class handles the backdrop.
 */
#include "game/ui/battle/guide_popup.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

COMPONENT(GameGuild) {
  INHERITS(DimmingBackdrop);
  FIELDS(confirm, showInfo);
  HANDLERS(BtnConfirmPressed);
}

void GameGuild::OnEnable() {
  DimmingBackdrop::OnEnable();
  Time::SetScale(0);
  confirm->text = Localized("确定");
  showInfo->text = Localized("保护基地");
}

void GameGuild::BtnConfirmPressed() {
  // Close() does not touch the time scale, so the battle would stay frozen without this.
  Time::SetScale(1);
  PlaySound(kClickSound);
  Close();
}

}  // namespace redoubt
