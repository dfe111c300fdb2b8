/*
 * Runs the start screen. Turning to another chapter goes through BarrierText, which stores the
 * choice, works out progress and lock, and refreshes picture, name and arrows. The ways into
 * battle meet in GoToStage, which sets isEntering and starts the routine that waits, fills the bar
 * under the cover and then hands over to the scene loader. isEntering stops a second launch and
 * also keeps BarrierText from overwriting the chapter being launched. Each frame shows the daily
 * gift while it is due, and then handles the back key.
 */
#include "game/ui/menu/start_screen.h"

#include <algorithm>
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/input.h"
#include "engine/system/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/flow/loading_bar.h"
#include "game/flow/scene_loader.h"
#include "game/framework/audio_manager.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/common/ui_gray.h"

namespace redoubt {

namespace {

constexpr double kSecondsBeforeCover = 0.5;
constexpr float kSecondsUnderCover = 0.5F;

// "23/50": how much of a chapter lies at or below a map id.
std::string Progress(int best_map_id, int chapter) {
  // The clamp keeps the count within the chapter. With 50 stages a chapter, a best id of 73 gives
  // "50/50" for chapter 0 and "23/50" for chapter 1, and a best id of 30 gives "0/50" for chapter
  // 1.
  const int won =
      std::clamp(best_map_id, chapter * kStagesPerChapter, (chapter + 1) * kStagesPerChapter);
  return Concat(won - chapter * kStagesPerChapter, "/", kStagesPerChapter);
}

}  // namespace

COMPONENT(GoBtn) {
  INHERITS(PressTint);
  FIELDS(mBarrierImage, mBarrier1, mBarrier2, mBarrierName, mBarrierNum, mBarrier_lock,
         previousArrow, nextArrow, glint, goText, jiejiBtn, jiejiCode, jiejiTips, black);
  FIELDS(mGMBtn, mGMPanel, mContinueConfirm, userNewAward, feedBack, choosePanel, awardBoxGo,
         ShopManangerGo, TalentManangerGo, SettingGo, credits, blackGo);
  HANDLERS(GoToStage, BarrierText, AddBarrier, SubBarrier, OnJiejiMode, OnOpenChoose, OnGMBtn);
}

const char* GoBtn::ChapterNameKey(int chapter) { return chapter == 0 ? "废弃基地" : "黑暗要塞"; }

void GoBtn::OnFirstFrame() {
  const PlayerData& player = PlayerData::Instance();
  mGMBtn->SetActive(player.isGm);
  Start(MyLoadScene::Instance().PreLoadGameScene());
  // The developer panel can leave a chapter behind that holds only the boss layouts.
  mBarrier = std::clamp(player.Barrier, 0, kChapterCount - 1);
  goText->text = Localized("开始");
  BarrierText();
  mContinueConfirm->SetActive(player.IsInGame);
}

void GoBtn::OnFrame() {
  // Tested every frame, so a gift panel that the back key hides comes back on the next frame if
  // the gift is still due.
  if (PlayerData::Instance().toAward) userNewAward->SetActive(true);
  DealAndroidInput();
}

void GoBtn::BarrierText() {
  // During a launch the player data already holds the chapter to be played, which may differ from
  // the one shown.
  if (!isEntering) PlayerData::Instance().Barrier = mBarrier;
  const DataTool& saved = DataTool::getInstance();
  // The better of the two modes counts, both for the record and for opening the next chapter.
  const int best = std::max(saved.GetUnlockedLevel(GameType::Stage, GameMode::Normal),
                            saved.GetUnlockedLevel(GameType::Stage, GameMode::Hard));
  jiejiCode->text = Progress(saved.GetUnlockedLevel(GameType::Arcade, GameMode::Normal), mBarrier);
  jiejiTips->text = Localized("街机模式");
  if (mBarrier < 0 || mBarrier >= kChapterCount) return;

  ShowLock(mBarrier > 0 && best < kStagesPerChapter);
  mBarrierImage->sprite = mBarrier == 0 ? mBarrier1 : mBarrier2;
  mBarrierName->text = Localized(ChapterNameKey(mBarrier));
  mBarrierNum->text = Concat(Localized("最佳纪录"), " ", Progress(best, mBarrier));
  previousArrow->SetActive(mBarrier > 0);
  nextArrow->SetActive(mBarrier < kChapterCount - 1);
}

void GoBtn::ShowLock(bool locked) {
  // While this is set, TintedImage returns null, so PressTint gets no image to tint on a locked
  // chapter.
  bGray = locked;
  mBarrier_lock->SetActive(locked);
  glint->SetActive(!locked);
  SetOffered(Require<Button>(), !locked);
  SetOffered(*jiejiBtn, !locked);
}

void GoBtn::AddBarrier() {
  if (mBarrier <= 0) TurnTo(mBarrier + 1);
}

void GoBtn::SubBarrier() {
  if (mBarrier > 0) TurnTo(mBarrier - 1);
}

void GoBtn::TurnTo(int chapter) {
  mBarrier = chapter;
  BarrierText();
  if (auto* pop = mBarrierImage->Get<AnimationPlayer>()) pop->Restart();
}

void GoBtn::OnJiejiMode() {
  // GoToStage makes the same test, but by then the game type, chapter and stage of the running
  // launch would have been overwritten.
  if (isEntering) return;
  AnalyticsManager::JiejiBtn();
  PlayerData::Instance().gameType = GameType::Arcade;
  // An arcade run starts from stage 0 of the chapter shown, whatever its progress.
  GoToMap(MapIdOf(mBarrier, 0));
}

void GoBtn::OnOpenChoose() {
  PlaySound(kClickSound);
  choosePanel->SetActive(true);
}

void GoBtn::OnGMBtn() { mGMPanel->SetActive(!mGMPanel->active()); }

void GoBtn::DealAndroidInput() {
  // A back press during an ad closes no panel here.
  if (Ads::IsShowing() || !Input::BackPressed()) return;
  for (const Ref<Object>& panel :
       {feedBack, mGMPanel, mContinueConfirm, userNewAward, choosePanel, awardBoxGo, ShopManangerGo,
        TalentManangerGo, SettingGo, credits, blackGo}) {
    // Hiding a chest panel runs its OnDisable, which pays out a chest that was still opening.
    panel->SetActive(false);
  }
}

void GoBtn::GoToMap(int map_id) {
  PlayerData& player = PlayerData::Instance();
  player.Barrier = ChapterOf(map_id);
  player.NowLayer = StageOf(map_id);
  GoToStage();
}

void GoBtn::GoToStage() {
  if (isEntering) return;
  // Nothing in this class sets it back, so a launch is final for this screen.
  isEntering = true;
  PlaySound("主界面点击开始游戏按钮");
  Time::SetScale(1);
  Start(AudioPlayFinished());
}

Routine GoBtn::AudioPlayFinished() {
  co_await Seconds(kSecondsBeforeCover);
  black->SetActive(true);
  LoadingScript& bar = black->Require<LoadingScript>();
  bar.Reset();
  // The bar measures time, not loading: a frame of 0.02 s adds 0.04, so it is full after about 0.5
  // s. The cap at 1 ends the loop, and only then is the scene loader awaited.
  while (bar.value < 1) {
    co_await NextFrame();
    bar.SetProgress(std::min(1.0F, bar.value + Time::Delta() / kSecondsUnderCover));
  }
  co_await MyLoadScene::Instance().LoadGameScene();
}

}  // namespace redoubt
