/*
 * Runs the two lose panels, whose buttons act only after their click clip has played. On the plain
 * path the end of the clip covers the view, gives the run up and leaves. The chest panel can show
 * a rewarded video instead: the reward opens the chest, and the end of the opening pays the coins
 * and leaves. Between those two callbacks prize_due_ tells OnDisable() that coins are still owed.
 */
#include "game/ui/battle/lose_panels.h"

#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/widgets/text.h"
#include "game/battle/director.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/resource_manager.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/ui/battle/leaving.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/rewards/chest.h"

namespace redoubt {
namespace {

// The chest holds twice a draw from this range.
constexpr int kLeastDraw = 100;
constexpr int kDrawEnd = 200;
constexpr double kLeaveWithoutReward = 1;
constexpr double kLeaveWithReward = 2;  // Time for the coins to land.

}  // namespace

COMPONENT(LosePanel) { FIELDS(black, _Instence, m_clip); }

void LosePanel::OnFirstFrame() {
  // A source that is already set keeps its clip as well, since the return skips both assignments.
  if (_Instence) return;
  _Instence = Get<AudioSource>();
  m_clip = QV_ResourceManager::Instance().Load<SoundClip>(Concat("Audio/", kClickSound));
}

void LosePanel::OnClipPlayed() {
  black->SetActive(true);
  GiveUpRun();
  LeaveBattle(*this);
}

COMPONENT(GameOver) {
  INHERITS(LosePanel);
  FIELDS(aniSprite);
  HANDLERS(BtnVideoPressed, BtnExitPressed);
}

void GameOver::OnEnable() {
  isOpening = false;
  hasad = false;
  aniSprite->Require<AwardBoxImage>().ShowClosed();
}

void GameOver::OnFirstFrame() {
  LosePanel::OnFirstFrame();
  aniSprite->Require<AwardBoxImage>().listen = Ads::Bind(*this, &GameOver::OnAniEnd);
}

// Leaving while the chest opens must not cost the player a video that has been watched.
void GameOver::OnDisable() {
  if (prize_due_) PlayerData::Instance().MoneyUp(TakePrize());
}

void GameOver::BtnVideoPressed() {
  // Takes the first press of either button and drops further ones until OnEnable() or OnAdEnd()
  // clears the flag.
  if (std::exchange(isOpening, true)) return;
  for_video_ = true;
  PlayAudio();
}

void GameOver::BtnExitPressed() {
  if (std::exchange(isOpening, true)) return;
  for_video_ = false;
  PlayAudio();
}

void GameOver::OnClipPlayed() { for_video_ ? VideoPlayFinished() : LosePanel::OnClipPlayed(); }

void GameOver::VideoPlayFinished() {
  if (Ads* ads = Ads::instance()) {
    ads->ShowReward(Ads::Bind(*this, &GameOver::OnReward), Ads::Bind(*this, &GameOver::OnAdEnd));
  }
}

void GameOver::OnReward() {
  hasad = true;
  prize_due_ = true;
  aniSprite->Require<AwardBoxImage>().Open();
}

void GameOver::OnAdEnd() {
  GiveUpRun();
  // With a reward the chest is still opening, and OnAniEnd() does the leaving. This relies on
  // OnReward() having come before the ad's end.
  if (hasad) return;
  isOpening = false;
  LeaveBattle(*this, kLeaveWithoutReward);
}

void GameOver::OnAniEnd() {
  aniSprite->Require<AwardBoxImage>().Hold();
  // TakePrize() clears prize_due_, so OnDisable() does not pay a second time when the scene goes
  // away.
  CreateMap::instance->ShowCoin(TakePrize());
  LeaveBattle(*this, kLeaveWithReward);
}

int GameOver::TakePrize() {
  prize_due_ = false;
  AnalyticsManager::GameOverMoive();
  // A draw of 150 pays 300 coins.
  return 2 * Random::Range(kLeastDraw, kDrawEnd);
}

COMPONENT(GameOver2) {
  INHERITS(LosePanel);
  FIELDS(confirm);
  HANDLERS(BtnExitPressed);
}

void GameOver2::OnEnable() { confirm->text = Localized("确定"); }

}  // namespace redoubt
