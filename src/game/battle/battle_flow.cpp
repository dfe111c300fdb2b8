// The director at the turning points of a battle: its opening, the win, the loss and the back key.

#include "engine/system/input.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/config/map_config.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/flow/scene_loader.h"
#include "game/framework/audio_manager.h"
#include "game/player/input/joystick.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/ui/battle/lose_panels.h"
#include "game/ui/battle/win_panel.h"
#include "game/ui/rewards/coin_effect.h"

namespace redoubt {
namespace {

constexpr int kPlainLosePercent = 70;  // The other losses offer a box.

void RecordWin(int map_id) {
  PlayerData& player = PlayerData::Instance();
  DataTool& saved = DataTool::getInstance();
  // The stored level only rises: with 12 saved, a win on map 7 leaves it alone. The resume point
  // is cleared either way.
  if (saved.GetUnlockedLevel(player.gameType, player.gameMode) < map_id) {
    saved.SetUnlockedLevel(player.gameType, player.gameMode, map_id);
    Log::Warning("SAVE LEVEL", map_id);
    AnalyticsManager::SetMaxLevel(map_id, player.gameMode);
  }
  player.ClearResumePoint();
}

}  // namespace

// Waits one frame before it uncovers the stage and lets the battle run.
Routine CreateMap::HideLoading() {
  co_await NextFrame();
  PlayerData& player = PlayerData::Instance();
  // A loss that began as the stage was built has a freeze of its own.
  if (player.canOper) player.bPause = false;
  mLoading->SetActive(false);
  if (player.bNeedGuild) {
    mGuildNode->SetActive(true);
    // Cleared as the node is shown, so that the next stage doesn't open it again.
    player.SetNeedGuild(false);
  }
}

void CreateMap::Win() {
  // A second call would save and celebrate the same win again.
  if (isWin) return;
  joystic->OnReset();
  // From here on the base takes no hits and can't fall, and blocks break without sound or effect.
  isWin = true;
  PlayerData::Instance().SaveNextInfo();
  HidPause();
  winLose->object().SetActive(true);
  winLose->Win(true);
  QV_AudioManager::Instance().StopMusic();
  PlaySound("win");
  // With isGuild set, neither the unlocked level nor the resume point changes here.
  if (!isGuild) RecordWin(MapIdOf(mNowBarrier, mNowLayer));
}

// Shows one of two loss panels by chance and freezes the battle. Clearing canOper also keeps
// HideLoading from lifting the freeze, if the loss comes before that has resumed.
void CreateMap::GameOver() {
  Log::Info("gameover ....");
  HidPause();
  Object& panel =
      Random::Range(0, 100) < kPlainLosePercent ? gameOver2->object() : gameOver->object();
  panel.SetActive(true);
  PlayerData::Instance().bPause = true;
  PlayerData::Instance().canOper = false;
}

void CreateMap::HidPause() { mBtnPause->SetActive(false); }

void CreateMap::BGMusic() { PlayMusic(kBattleMusic); }

void CreateMap::BGMusic2() {
  // A stage without a config, or with a boss id of 0, gets the ordinary music.
  const bool boss = curMapConfig != nullptr && curMapConfig->bossId > 0;
  PlayMusic(boss ? kBossMusic : kBattleMusic);
}

void CreateMap::ShowCoin(int addMoney) {
  mCoinAnimation->Require<CoinWordAnimationEx>().AddMoney(addMoney);
}

// The back key closes whatever popup is open and sets time running at normal speed. It leaves for
// the start scene only from a win, loss or revive screen, and then the resume point goes as well.
// While an ad is showing the press is ignored.
void CreateMap::DealAndroidInput() {
  if (!Input::BackPressed() || Ads::IsShowing()) return;
  for (Object* popup : {mPauseGo, mPropBG, mGuildNode, mBlackGo}) popup->SetActive(false);
  Time::SetScale(1);
  if (mWinloseGo->active() || mRebornGo->active() || mGameOver1Go->active() ||
      mGameOver2Go->active()) {
    PlayerData::Instance().ClearResumePoint();
    Start(MyLoadScene::Instance().LoadStartScene(0));
  }
}

}  // namespace redoubt
