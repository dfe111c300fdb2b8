/*
 * Stops the battle behind a pause panel, and leaves that panel by buttons that act once their
 * click clip has played. Resuming swaps the panel for the pause button, while giving up covers the
 * view and loads the start scene. The exit button also serves the revive screen, which it looks
 * for above itself and to which it then hands the ending.
 */
#include "game/ui/battle/pause.h"

#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/battle/camera.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/leaving.h"
#include "game/ui/battle/revive_screen.h"

namespace redoubt {

COMPONENT(PauseBtn) {
  INHERITS(PressTint);
  FIELDS(mPauseScene);
  HANDLERS(Click);
}

void PauseBtn::Click() {
  PlaySound("暂停按键");
  Time::SetScale(0);
  mPauseScene->SetActive(true);
}

COMPONENT(PauseScene) { FIELDS(mMineProp, mMineText); }

void PauseScene::OnFrame() {
  const Object* tank = object().GetAbove<MainCamera>()->mPlayerTank;
  const int mines = tank != nullptr ? tank->Require<MainTankAData>().iWineCount : 0;
  mMineProp->SetActive(mines > 0);
  mMineText->text = Concat(mines);
}

COMPONENT(PauseContinueBtn) { FIELDS(mPauseBtn, mPauseScene, _Instence, m_clip); }

void PauseContinueBtn::OnFirstFrame() {
  Require<Button>().onClick.Add(*this, &PauseContinueBtn::OnClick);
}

void PauseContinueBtn::OnClipPlayed() {
  // Game time already runs by now, because PlayAudio() set the scale to 1 before the wait. Only
  // the panel is left to swap.
  mPauseBtn->SetActive(true);
  mPauseScene->SetActive(false);
  Log::Info("wait");
}

COMPONENT(ExitBtn) {
  INHERITS(PressTint);
  FIELDS(black, _Instence, m_clip);
}

void ExitBtn::OnFirstFrame() { Require<Button>().onClick.Add(*this, &ExitBtn::OnClick); }

void ExitBtn::OnClipPlayed() {
  // The revive screen may have ended the run meanwhile, and a run ends once.
  EndScene* revive_screen = object().GetAbove<EndScene>();
  if (revive_screen != nullptr && !revive_screen->IsOffering()) return;
  black->SetActive(true);
  PlayerData::Instance().bPause = false;
  // EndRun() gives the run up and leaves by itself, so going on to the lines below would do both
  // twice.
  if (revive_screen != nullptr) return revive_screen->EndRun();
  GiveUpRun();
  LeaveBattle(*this);
}

// Under the revive screen the battle must stay frozen, so the clip is timed in real time. From the
// pause panel the click lets game time run.
bool ExitBtn::KeepsTimeStill() const { return object().GetAbove<EndScene>() != nullptr; }

}  // namespace redoubt
