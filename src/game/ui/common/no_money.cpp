/*
 * Fills in the notice's words whenever it is enabled, then starts a routine that hides the notice
 * two real seconds later.
 */
#include "game/ui/common/no_money.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/ui/common/real_time_wait.h"

namespace redoubt {

namespace {
constexpr double kSecondsShown = 2;
}  // namespace

COMPONENT(NoMoney) { HANDLERS(HideNoMoney); }

void NoMoney::OnEnable() {
  noMoneyText = &Require<Text>();
  noMoneyText->text = Localized("金币不足");
  Start(HideLater());
}

Routine NoMoney::HideLater() {
  co_await RealSeconds(kSecondsShown);
  HideNoMoney();
}

// Needs a parent: that object is switched off, not just these words.
void NoMoney::HideNoMoney() { object().parent()->SetActive(false); }

}  // namespace redoubt
