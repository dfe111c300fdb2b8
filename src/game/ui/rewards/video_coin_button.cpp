/*
 * Pays 400 coins through the coin effect when a video has earned its reward, and wobbles the
 * button briefly at the start of each 1.2 s beat.
 */
#include "game/ui/rewards/video_coin_button.h"

#include "engine/content/schema.h"
#include "game/framework/audio_manager.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/rewards/coin_effect.h"
#include "game/ui/rewards/coin_loops.h"

namespace redoubt {
namespace {

constexpr int kVideoCoins = 400;
constexpr float kSwingSpeed = 200;  // Degrees a second.

// Out to 10 degrees, across to -10 and back, within 0.2 s.
float WobbleAngle(float time) {
  // The pieces join without a jump: 10 degrees at 0.05 s, 0 at 0.1 s, -10 at 0.15 s and 0 again at
  // 0.2 s.
  if (time < 0.05F) return kSwingSpeed * time;
  if (time < 0.15F) return kSwingSpeed * (0.1F - time);
  if (time < 0.2F) return kSwingSpeed * (time - 0.2F);
  return 0;
}

}  // namespace

COMPONENT(MovieBtn) {
  INHERITS(PressTint);
  FIELDS(coinAnimation);
  HANDLERS(Click);
}

void MovieBtn::Click() {
  PlaySound(kClickSound);
  // No callback is passed for a closed video, as the click has set no state to undo. Without an ad
  // service the click only sounds.
  if (Ads* ads = Ads::instance()) ads->ShowReward(Ads::Bind(*this, &MovieBtn::ShowCoin), nullptr);
}

void MovieBtn::ShowCoin() {
  AnalyticsManager::RewardCoin();
  coinAnimation->AddMoney(kVideoCoins);
}

void MovieBtn::OnFrame() {
  // During the rest the angle keeps its last value, normally the 0 that WobbleAngle returns from
  // 0.2 s on.
  if (AdvanceCoinLoop(mSpeedTime)) mRotationZ = WobbleAngle(mSpeedTime);
  object().SetAngle(mRotationZ);
}

}  // namespace redoubt
