/*
 * Runs the reward box's chest claim in two kinds, the timed box and the new-player gift. OnEnable
 * picks the kind from whether the box was ever claimed, and checkTime keeps it for the captions,
 * the amount and the multiplier. The box itself owns readiness and countdown, which OnFrame copies
 * from it. Claim reports back to the box, which starts its next wait.
 */
#include "game/ui/rewards/reward_box_panel.h"

#include "engine/content/schema.h"
#include "game/config/localization.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/rewards/reward_box.h"

namespace redoubt {
namespace {

// What one kind of claim pays, and how it is worded and counted.
struct Offer {
  int coins;
  int video_multiplier;
  const char* video_caption;
  void (*count_plain)();
  void (*count_video)();
};

// Pays 100 coins, or 300 with a video.
constexpr Offer kTimedBox{100, 3, "三倍领取", AnalyticsManager::BoxAwardNormal,
                          AnalyticsManager::AwardBoxGet};
constexpr Offer kNewPlayerGift{500, 2, "十倍领取", AnalyticsManager::NewAwardNormal,
                               AnalyticsManager::DoubleNewAward};

const Offer& OfferOf(bool timed) { return timed ? kTimedBox : kNewPlayerGift; }

}  // namespace

COMPONENT(AwardBoxManager) {
  INHERITS(ChestPanel);
  FIELDS(awardBox, leftTime, newawardtitle, openText, openText2, shineImage);
  HANDLERS(OnClickAward, OnClickDoubleAward, OnClickClose);
}

void AwardBoxManager::OnEnable() {
  ChestPanel::OnEnable();
  addbet = 1;
  // Sets checkTime, which the next line uses to choose the amount.
  ShowKind(awardBox->WasEverClaimed());
  ShowAmount(OfferOf(checkTime).coins);
  OnFrame();
}

void AwardBoxManager::ShowKind(bool timed) {
  checkTime = timed;
  leftTime->object().SetActive(timed);
  newawardtitle->object().SetActive(!timed);
  newawardtitle->text = Localized("新手礼包");
  openText->text = Localized("普通领取");
  openText2->text = Localized(OfferOf(timed).video_caption);
}

void AwardBoxManager::OnFrame() {
  OfferClaims(awardBox->isCanGet);
  shineImage->SetActive(awardBox->isCanGet);
  if (checkTime) leftTime->text = awardBox->leftTime->text;
}

void AwardBoxManager::OnClickAward() {
  // Readiness is tested first, because BeginClaim would set isOpening and block the panel for a
  // claim that never starts.
  if (!awardBox->isCanGet || !BeginClaim()) return;
  Log::Info("OnClickAward");
  addbet = 1;
  OpenChest();
}

void AwardBoxManager::OnClickDoubleAward() {
  if (!awardBox->isCanGet || !BeginClaim()) return;
  Log::Info("OnClickAward2");
  // addbet stays at 1 from OnEnable until the reward arrives.
  AskForVideo();
}

void AwardBoxManager::OnDoubleReward() {
  addbet = OfferOf(checkTime).video_multiplier;
  OpenChest();
}

int AwardBoxManager::Claim() {
  // Taken before ShowKind switches checkTime, or a first claim would be paid and counted as a
  // timed box.
  const Offer& offer = OfferOf(checkTime);
  // Lets the close button work during the two seconds before the panel closes itself. A second
  // claim is still refused, because OnGetAward ends the box's readiness.
  isOpening = false;
  awardBox->OnGetAward();
  ShowKind(true);
  (addbet < 2 ? offer.count_plain : offer.count_video)();
  return offer.coins * addbet;
}

void AwardBoxManager::OnClickClose() {
  // A claim that waits for its video or its chest can't be closed from this button.
  if (isOpening) return;
  PlaySound(kClickSound);
  Close();
}

}  // namespace redoubt
