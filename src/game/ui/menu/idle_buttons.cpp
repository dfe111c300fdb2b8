/*
 * Registers buttons whose clicks do nothing or only sound; what they show is the inherited press
 * tint and, on one, a badge.
 */
#include "game/ui/menu/idle_buttons.h"

#include "engine/content/schema.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

COMPONENT(MoreBtn) {
  INHERITS(PressTint);
  FIELDS(moneyAnimation);
  HANDLERS(Click);
}

// Decided only on enabling: a later change of bNewAward shows the next time.
void MoreBtn::OnEnable() { moneyAnimation->SetActive(PlayerData::Instance().bNewAward > 0); }

COMPONENT(PraiseBtn) {
  INHERITS(PressTint);
  HANDLERS(Click);
}

COMPONENT(OffLineBtn) {
  INHERITS(PressTint);
  HANDLERS(Click);
}

void OffLineBtn::Click() { PlaySound(kClickSound); }

COMPONENT(CancelBGClick) { HANDLERS(Click); }

}  // namespace redoubt
