/*
 * Copies the player's coins into the label, building a new string only when the amount has
 * changed.
 */
#include "game/ui/rewards/money_text.h"

#include "engine/content/schema.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(MoneyText) {}

void MoneyText::OnCreate() { label_ = &Require<Text>(); }

void MoneyText::OnFrame() {
  const float money = PlayerData::Instance().Money;
  // shown_ starts empty, which equals no number, so even 0 is written once.
  if (shown_ == money) return;
  shown_ = money;
  label_->text = ToString(money);
}

}  // namespace redoubt
