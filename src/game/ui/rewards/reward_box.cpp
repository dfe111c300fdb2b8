#include "game/ui/rewards/reward_box.h"

#include <algorithm>
#include <limits>

#include "engine/content/schema.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {
namespace {

constexpr int64_t kRefillSeconds = 8 * 3600;
constexpr double kUpdateInterval = 0.5;

std::string TwoDigits(int64_t number) { return Concat(number / 10, number % 10); }

std::string Countdown(int64_t seconds) {
  return Concat(TwoDigits(seconds / 3600), ":", TwoDigits(seconds / 60 % 60), ":",
                TwoDigits(seconds % 60));
}

}  // namespace

COMPONENT(AwardBox) {
  FIELDS(sprites, image, texiao, leftTime, panel);
  HANDLERS(OnClickAward, UpdateState, OnGetAward);
}

void AwardBox::OnFirstFrame() {
  SetReady(false);
  UpdateState();
  CallRepeating("UpdateState", kUpdateInterval, kUpdateInterval);
}

void AwardBox::OnClickAward() {
  PlaySound(kClickSound);
  AnalyticsManager::BoxBtn();
  panel->SetActive(true);
}

void AwardBox::UpdateState() {
  lastAwardTime = PlayerData::Instance().GetLastAwardTime();  // The developer panel can clear it.
  if (isCanGet) return;
  // A clock that was set back shows the full wait until it has caught up.
  const int64_t elapsed = PlayerData::GetCurTimeStamp() - lastAwardTime;
  const int64_t left =
      WasEverClaimed() ? kRefillSeconds - std::clamp<int64_t>(elapsed, 0, kRefillSeconds) : 0;
  leftTime->text = Countdown(left);
  if (left == 0) SetReady(true);
}

void AwardBox::OnGetAward() {
  // Above 0 whatever the clock says, or the new-player gift could be claimed without end.
  const auto now =
      std::clamp<int64_t>(PlayerData::GetCurTimeStamp(), 1, std::numeric_limits<int>::max());
  PlayerData::Instance().SaveLastAwardTime(static_cast<int>(now));
  SetReady(false);
  UpdateState();
}

void AwardBox::SetReady(bool ready) {
  isCanGet = ready;
  texiao->SetActive(ready);
  leftTime->object().SetActive(!ready);
  image->sprite = sprites[ready];
}

}  // namespace redoubt
