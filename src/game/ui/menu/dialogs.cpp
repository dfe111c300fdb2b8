/*
 * Runs two dialogs over the dimming backdrop, both of which close on either answer. The first
 * enters the map noted in the player data or clears the resume point. The second pays a reward on
 * agreement and notes that the prompt was accepted.
 */
#include "game/ui/menu/dialogs.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/widgets/text.h"
#include "game/config/config_manager.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/menu/start_screen.h"

namespace redoubt {

namespace {
constexpr int kRatingReward = 500;
}  // namespace

COMPONENT(ContinueConfirm) {
  INHERITS(DimmingBackdrop);
  FIELDS(goBtn);
  HANDLERS(OnOk, OnCancel);
}

void ContinueConfirm::OnFirstFrame() { PlayerData::Instance().gameType = GameType::Stage; }

void ContinueConfirm::OnOk() {
  AnalyticsManager::ContinueGame();
  PlaySound(kClickSound);
  Close();
  PlayerData& player = PlayerData::Instance();
  // The dialog has closed by now, so without a run to resume the click ends here.
  if (!player.IsInGame) return;
  if (ConfigManager::Instance().GetMapConfigById(player.InGame) == nullptr) {
    Log::Info("mapconfig not found!!", player.InGame);
    return;
  }
  Log::Info("Continue stageid :", player.InGame);
  // Comes after the lookup, so that a missing map leaves the type alone, and before GoToMap,
  // because the battle picks its stage number by the game type.
  player.gameType = GameType::Arcade;
  goBtn->GoToMap(player.InGame);
}

void ContinueConfirm::OnCancel() {
  PlaySound(kClickSound);
  Close();
  PlayerData::Instance().ClearResumePoint();
}

COMPONENT(FeedBack) {
  INHERITS(DimmingBackdrop);
  FIELDS(confirm, cancel, title);
  HANDLERS(ConfirmBtn, CloseBtn);
}

void FeedBack::OnEnable() {
  // This override takes the place of the backdrop's OnEnable, which must therefore be called
  // explicitly.
  DimmingBackdrop::OnEnable();
  confirm->text = Localized("是");
  cancel->text = Localized("否");
  title->text = Localized("留下您的宝贵评论");
  // Counts the times the prompt is shown, whatever the answer.
  PlayerData::Instance().AddFeedBackCount();
}

void FeedBack::ConfirmBtn() {
  PlayerData& player = PlayerData::Instance();
  PlaySound(kClickSound);
  // RateBtn hides itself once the state is 1.
  player.SetFeedBackState(1);
  Close();
  PlaySound(kCoinsSound);
  player.MoneyUp(kRatingReward);
  AnalyticsManager::HaoPinClick();
}

void FeedBack::CloseBtn() {
  PlaySound(kClickSound);
  AnalyticsManager::NotFeedBackBtn();
  Close();
}

}  // namespace redoubt
