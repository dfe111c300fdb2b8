#include "game/ui/common/no_money.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"

namespace redoubt {

namespace {
constexpr double kSecondsShown = 2;
}  // namespace

COMPONENT(NoMoney) { HANDLERS(HideNoMoney); }

void NoMoney::OnEnable() {
  noMoneyText = &Require<Text>();
  noMoneyText->text = Localized("金币不足");
  CancelCalls("HideNoMoney");  // Left over if the panel was closed on the notice.
  CallAfter("HideNoMoney", kSecondsShown);
}

void NoMoney::HideNoMoney() { object().parent()->SetActive(false); }

}  // namespace redoubt
