/*
 * Ends a won stage either by building another one in the running scene or by leaving for the start
 * screen. Opening the panel picks captions and pictures to suit the director's current stage.
 * Next() and Restart() differ only in the map id they give to Play(), except that Next() turns
 * into Exit() when no stage follows. Both routes report the stage as finished.
 */
#include "game/ui/battle/win_panel.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/battle/director.h"
#include "game/battle/exit_area.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/framework/audio_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "game/services/analytics.h"
#include "game/ui/battle/leaving.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

COMPONENT(WinLose) {
  FIELDS(sp_win, sp_lose, createMap, enterNextBarrier, black, show1, image1, show2, image2,
         stageText, nextText);
  HANDLERS(Next, Restart, Exit);
}

void WinLose::OnEnable() {
  const bool box_stage = createMap->IsBoxStage();
  for (Object* part : {show1, image1}) part->SetActive(!box_stage);
  for (Object* part : {show2, image2}) part->SetActive(box_stage);
  stageText->text =
      createMap->isGuild ? Localized("新手训练") : Concat(Localized("关卡"), ' ', StageId());
  nextText->text = Localized(HasNextStage() ? "下一关" : "继续");
}

void WinLose::Win(bool isWin) {
  sp_win->SetActive(isWin);
  sp_lose->SetActive(!isWin);
}

// The button's caption and Next() both ask this, so the caption matches what a press does.
// Training has no next stage, whatever its id.
bool WinLose::HasNextStage() const { return !createMap->isGuild && IsStage(StageId() + 1); }

void WinLose::Next() { HasNextStage() ? Play(StageId() + 1) : Exit(); }

void WinLose::Restart() { Play(StageId()); }

void WinLose::Play(int map_id) {
  PlaySound(kClickSound);
  object().SetActive(false);
  createMap->mPropBG->SetActive(false);  // The tank can reach the exit while that is open.
  enterNextBarrier->MyDestroy();
  // Must come before the assignments below, because StageId() reads the fields that they
  // overwrite. Going on from stage 12 reports 12 and then builds 13; reported later, it would be
  // 13.
  AnalyticsManager::FinishLevel(StageId());
  PlayerData::Instance().Barrier = createMap->mNowBarrier = ChapterOf(map_id);
  createMap->mNowLayer = StageOf(map_id);
  createMap->ResetBarrier(false);
  PlayerData::Instance().tankScript->WriteDataHp();
}

void WinLose::Exit() {
  black->SetActive(true);
  Time::SetScale(1);
  // Clears the resume point directly, since GiveUpRun() would also report the won stage as failed.
  PlayerData::Instance().ClearResumePoint();
  AnalyticsManager::FinishLevel(StageId());
  LeaveBattle(*this);
  PlaySound(kLeaveSound);
}

}  // namespace redoubt
