/*
 * Counts down in real time, since game time may be stopped, and ends the run unless a revive
 * button calls Reborn() first. Enabling the screen sets a new deadline. The timeout, the exit
 * button and the limit on revivals all meet in EndRun(), and nothing here clears ended_
 * afterwards, so the offer stays closed.
 */
#include "game/ui/battle/revive_screen.h"

#include <utility>

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/battle/base.h"
#include "game/battle/director.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/leaving.h"

namespace redoubt {
namespace {

constexpr int kCountdownSeconds = 15;
constexpr int kMostRevivals = 100;

}  // namespace

COMPONENT(EndScene) { FIELDS(mMap, mCamera, mRebornBG, title, leftText); }

void EndScene::OnEnable() {
  PlayMusic("死亡界面背景音效");
  title->text = Localized("复活界面文字");
  leftTime = Time::Real() + kCountdownSeconds;
  leftText->text = Concat(kCountdownSeconds);
  bCanCal = true;
  bShowAD = true;
}

void EndScene::OnFrame() {
  if (!bCanCal || ended_) return;
  if (Time::Real() >= leftTime) return EndRun();
  // The cast rounds down: 14.9 seconds left show as 14, and the last second shows as 0.
  leftText->text = Concat(static_cast<int>(leftTime - Time::Real()));
}

void EndScene::ReShow() {
  object().SetActive(true);
  // After 99 revivals the offer still stands; from 100 on, showing the screen ends the run at
  // once.
  if (mRebornTime < kMostRevivals) return;
  mRebornBG->SetActive(false);
  EndRun();
}

void EndScene::EndRun() {
  if (std::exchange(ended_, true)) return;
  bCanCal = false;
  Time::SetScale(1);
  GiveUpRun();
  LeaveBattle(*this);
}

void EndScene::Reborn() {
  PlayerData::Instance().bPause = false;
  PlayerData::Instance().canOper = true;
  auto& director = mMap->Require<CreateMap>();
  mPlayerTank->Require<MainTankAData>().Reborn();
  // A base that is gone or inactive is left out together with its walls, while the tank is revived
  // either way.
  if (mBase && mBase->active()) {
    mBase->Require<BaseData>().Reborn();
    director.Reborn(mObjName);
  }
  Time::SetScale(1);
  mIsShow = false;
  ++mRebornTime;
  director.BGMusic2();
}

}  // namespace redoubt
