/*
 * Supplies the daily gift's part of a chest claim: the multiplier, and a Claim that records the
 * gift and returns 100 coins, or 300 after a video. The player data's `toAward` decides on each
 * frame whether the claims or the close button can be used.
 */
#include "game/ui/rewards/daily_gift_panel.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/services/analytics.h"

namespace redoubt {
namespace {

constexpr int kGiftCoins = 100;
constexpr int kVideoMultiplier = 3;

}  // namespace

COMPONENT(NewAwardManager) {
  INHERITS(ChestPanel);
  FIELDS(awardText, doubleText, closeButton);
  HANDLERS(OnClickAward, OnClickDoubleAward);
}

void NewAwardManager::OnEnable() {
  ChestPanel::OnEnable();
  awardText->text = Localized("普通领取");
  doubleText->text = Localized("三倍领取");
  ShowAmount(kGiftCoins);
  // Sets the buttons at once, before the first regular frame.
  OnFrame();
}

void NewAwardManager::OnFrame() {
  const bool due = PlayerData::Instance().toAward;
  OfferClaims(due);
  closeButton->SetActive(!due);
}

void NewAwardManager::OnClickAward() {
  if (!BeginClaim()) return;
  // An earlier claim with a video leaves 3 here.
  addebt = 1;
  OpenChest();
}

void NewAwardManager::OnClickDoubleAward() {
  // The multiplier is not raised until the reward callback, so a video closed early changes
  // nothing.
  if (BeginClaim()) AskForVideo();
}

void NewAwardManager::OnDoubleReward() {
  addebt = kVideoMultiplier;
  OpenChest();
}

int NewAwardManager::Claim() {
  (addebt < 2 ? AnalyticsManager::NewAwardNormal : AnalyticsManager::DoubleNewAward)();
  PlayerData::Instance().ClaimDailyGift();
  return kGiftCoins * addebt;
}

}  // namespace redoubt
