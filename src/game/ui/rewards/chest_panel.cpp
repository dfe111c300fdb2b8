/*
 * Carries a claim from the press to the payment. BeginClaim refuses further presses, OpenChest
 * starts the animation, and OnAniEnd pays through the subclass's Claim and starts the wait before
 * closing. A claim with a video goes through AskForVideo first, and its reward callback leads to
 * OpenChest. Two flags divide the work: isOpening refuses presses, and chest_opening_ marks a
 * reward that is not yet paid.
 */
#include "game/ui/rewards/chest_panel.h"

#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/framework/audio_manager.h"
#include "game/services/ads.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/common/ui_gray.h"
#include "game/ui/rewards/chest.h"
#include "game/ui/rewards/coin_effect.h"

namespace redoubt {
namespace {

constexpr double kOpenChestSeconds = 2;

}  // namespace

COMPONENT(ChestPanel) {
  INHERITS(DimmingBackdrop);
  FIELDS(animationSprite, coinAnimation, buttonImage, buttonImage2, amountText);
}

void ChestPanel::OnCreate() {
  awardImage = &animationSprite->Require<AwardBoxImage>();
  awardImage->listen = Ads::Bind(*this, &ChestPanel::OnAniEnd);
}

void ChestPanel::OnEnable() {
  DimmingBackdrop::OnEnable();
  isOpening = false;
  awardImage->ShowClosed();
}

// The back key or a change of scene must not cost the player a video that has been watched.
void ChestPanel::OnDisable() { OnAniEnd(); }

bool ChestPanel::BeginClaim() {
  if (isOpening) return false;
  isOpening = true;
  PlaySound(kClickSound);
  return true;
}

void ChestPanel::OpenChest() {
  isOpening = true;
  chest_opening_ = true;
  if (running()) {
    awardImage->Open();
  } else {
    OnAniEnd();  // Hidden while its video was showing.
  }
}

void ChestPanel::AskForVideo() {
  Ads* ads = Ads::instance();
  // With no ad service the claim ends like a video closed early, so the buttons accept presses
  // again.
  if (ads == nullptr) return OnVideoClosed();
  ads->ShowReward(Ads::Bind(*this, &ChestPanel::OnDoubleReward),
                  Ads::Bind(*this, &ChestPanel::OnVideoClosed));
}

void ChestPanel::OnVideoClosed() {
  // Once the reward has arrived the chest is opening and presses must stay refused; without a
  // reward the claim is undone.
  if (!chest_opening_) isOpening = false;
}

void ChestPanel::OnAniEnd() {
  // The animation's end and OnDisable both lead here, and the flag, cleared before paying, lets
  // only the first of them pay.
  if (!chest_opening_) return;
  chest_opening_ = false;
  awardImage->Hold();
  const int coins = Claim();
  ShowAmount(coins);
  coinAnimation->AddMoney(coins);
  // A hidden panel needs no closing wait; OnEnable resets the chest and isOpening when it is next
  // shown.
  if (running()) Start(CloseSoon());
}

Routine ChestPanel::CloseSoon() {
  co_await Seconds(kOpenChestSeconds);
  awardImage->ShowClosed();
  isOpening = false;
  Close();
}

void ChestPanel::ShowAmount(int coins) { amountText->text = Concat("+", coins); }

void ChestPanel::OfferClaims(bool offered) {
  SetOffered(*buttonImage, offered);
  SetOffered(*buttonImage2, offered && Ads::instance() != nullptr);
}

}  // namespace redoubt
