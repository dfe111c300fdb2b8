/*
 * Sells a revival for coins or for a rewarded video. The coin button checks the balance and
 * charges only after its click clip, while the video button halts the countdown and revives from
 * the reward callback. Both ask the screen whether it is still offering, because the run can end
 * while they wait.
 */
#include "game/ui/battle/revive_buttons.h"

#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/ui/battle/revive_screen.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

COMPONENT(MoneyReborn) {
  INHERITS(PressTint);
  FIELDS(mNeedMoney, _Instence, m_clip, noMoneyTips);
}

void MoneyReborn::OnFirstFrame() { Require<Button>().onClick.Add(*this, &MoneyReborn::OnClick); }

void MoneyReborn::OnClick() {
  // A successful revival puts both flags back, in EndScene::Reborn().
  PlayerData::Instance().bPause = true;
  PlayerData::Instance().canOper = false;
  PlayAudio();
}

void MoneyReborn::OnClipPlayed() {
  EndScene& screen = *object().GetAbove<EndScene>();
  // The countdown goes on during the clip and may have ended the run. Charging after that would
  // take coins for no revival.
  if (!screen.IsOffering()) return;
  PlayerData& player = PlayerData::Instance();
  // Exactly 500 coins are enough and leave 0; with 499 nothing is charged and the tip appears.
  if (player.Money >= kPrice) {
    PlaySound(kClickSound);
    player.MoneyUp(-kPrice);
    screen.Reborn();
  } else {
    noMoneyTips->SetActive(true);
  }
  Log::Info("wait");
}

COMPONENT(MovieReborn) {
  INHERITS(PressTint);
  FIELDS(_Instence, m_clip, endScene);
}

void MovieReborn::OnFirstFrame() { Require<Button>().onClick.Add(*this, &MovieReborn::OnClick); }

void MovieReborn::OnClick() {
  if (!endScene->IsOffering()) return;
  // Game time stays stopped: the revival lets it run again, and so does the end of the run.
  PlayerData::Instance().bPause = true;
  // Keeps EndScene::OnFrame() from ending the run while the video plays.
  endScene->bCanCal = false;
  endScene->bShowAD = false;
  PlaySound(kClickSound);
  if (Ads* ads = Ads::instance()) {
    ads->ShowReward(Ads::Bind(*this, &MovieReborn::OnReward), [screen = endScene] {
      // The screen may be gone when the ad ends, so its reference is tested first.
      if (screen) screen->bCanCal = true;
    });
  }
}

void MovieReborn::OnReward() {
  AnalyticsManager::RewardRelive();
  if (endScene->IsOffering()) endScene->Reborn();
}

}  // namespace redoubt
