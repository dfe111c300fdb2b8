#pragma once

#include "game/ui/common/dimming_backdrop.h"

namespace redoubt {

class AwardBoxImage;
class Button;
class CoinWordAnimationEx;
class Text;

// What the reward box panel and the daily gift panel share: a chest that is claimed plainly or
// after a video, opens, pays, and takes the panel with it two seconds later.
class ChestPanel : public DimmingBackdrop {
 public:
  Ref<Object> animationSprite;    // The chest.
  Ref<AwardBoxImage> awardImage;  // On the chest.
  Ref<CoinWordAnimationEx> coinAnimation;
  Ref<Button> buttonImage;   // The plain claim.
  Ref<Button> buttonImage2;  // The claim with a video.
  Ref<Text> amountText;      // What the plain claim pays, and then what was paid.
  bool isOpening = false;    // A claim is under way: presses are refused.

  // The chest has opened.
  void OnAniEnd();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Records the claim and returns the coins that it pays.
  virtual int Claim() = 0;
  // Sets the multiplier for a watched video, and opens the chest.
  virtual void OnDoubleReward() = 0;

  // Whether a press starts a claim; if so it clicks, and further presses are refused.
  bool BeginClaim();
  void OpenChest();
  void AskForVideo();

  void ShowAmount(int coins);
  // Greys the buttons that can't be used.
  void OfferClaims(bool offered);

 private:
  void OnVideoClosed();
  Routine CloseSoon();

  bool chest_opening_ = false;
};

}  // namespace redoubt
