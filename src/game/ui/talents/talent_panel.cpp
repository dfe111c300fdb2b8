/*
 * Sells random talent level-ups and plays a show around each one. OnLevelUpTalent checks the price
 * and starts the routine StartLevelUp, which makes the real draw at once, lets the highlight hop
 * about, and reveals the winner at the end. `mUpNum` is a position in `randomTalents`, so that
 * list must not be rebuilt between the draw and the reveal. `mCanClick` keeps a second draw from
 * starting meanwhile.
 */
#include "game/ui/talents/talent_panel.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/system/random.h"
#include "engine/widgets/text.h"
#include "game/config/config_manager.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/common/list_rows.h"
#include "game/ui/talents/talent_cell.h"

namespace redoubt {

namespace {

constexpr int kFirstPrice = 200;
// Counted over the levels of all talents together: with one talent at level 2 and another at 1,
// the next costs 200 + 3 * 40 = 320.
constexpr int kPricePerLevel = 40;
// How long the highlight rests after each hop but the first, and each step of its blinking.
constexpr double kFirstHopSeconds = 0.2;
// With the first hop's 0.2 seconds, the highlight wanders for 1.5 seconds, slowing down at the
// end.
constexpr double kHopSeconds[] = {0.2, 0.2, 0.2, 0.3, 0.4};
// Each step flips the highlight, which starts out visible. The number of steps is odd, so it ends
// hidden; an even number would leave it lit.
constexpr double kBlinkSeconds[] = {0.2, 0.1, 0.2, 0.1, 0.2};
constexpr double kFlourishSeconds = 1;
constexpr Vec3 kFlourishOffset{0, 20};

}  // namespace

COMPONENT(TalentManager) {
  FIELDS(cloneObj, mText, noMoneyTransform, mWhiteTalent, mUpTalentAnimation, mDescription1);
  HANDLERS(OnClose);
}

void TalentManager::OnFirstFrame() {
  InitUI();
  FlushText();
  mUpTalentAnimation->SetActive(false);
}

// Closing the panel cuts the show short, but the draw was made and paid for at its start.
void TalentManager::OnDisable() {
  // Counts a draw that was still waiting for its reveal, and does nothing if there is none.
  CountLevelUp();
  mWhiteTalent->SetActive(false);
  mUpTalentAnimation->SetActive(false);
  mDescription1->SetActive(false);
  // The routine would have set this at its end; without it, a panel closed during the show would
  // refuse clicks when opened again.
  mCanClick = true;
}

void TalentManager::OnClose() {
  PlaySound(kLeaveSound);
  object().SetActive(false);
}

void TalentManager::InitUI() {
  DestroyRows(allTalents);
  for (const auto& [id, talent] : ConfigManager::Instance().talentItems) {
    TalentItemScript& cell = CloneRow<TalentItemScript>(*cloneObj);
    cell.object().SetName(Concat("Talent", static_cast<int>(id)));
    cell.Init(talent);
    cell.object().SetActive(true);
    allTalents[id] = &cell;
  }
}

void TalentManager::SetTalentNum() {
  randomTalents.clear();
  for (const auto& [id, talent] : ConfigManager::Instance().talentItems) {
    if (PlayerData::Instance().GetTalentLevel(id) < talent.maxLevel) randomTalents.push_back(id);
  }
}

void TalentManager::CulMoney() {
  mNeedMoney = kFirstPrice;
  for (const auto& [id, level] : PlayerData::Instance().talentLevel)
    mNeedMoney += kPricePerLevel * level;
  mText->text = randomTalents.empty() ? Localized("满级") : Concat(mNeedMoney);
}

void TalentManager::FlushText() {
  for (const auto& [id, cell] : allTalents) cell->Refesh();
  // Has to come before CulMoney, which takes an empty list to mean that all talents are at their
  // maximum.
  SetTalentNum();
  CulMoney();
}

bool TalentManager::CanPay() const {
  return PlayerData::Instance().Money >= static_cast<float>(mNeedMoney);
}

void TalentManager::OnLevelUpTalent() {
  if (randomTalents.empty()) return;
  if (!CanPay()) {
    Log::Info("金币不足......");
    noMoneyTransform->SetActive(true);
    return;
  }
  mDescription1->SetActive(false);
  mCanClick = false;
  Start(StartLevelUp());
}

void TalentManager::LevelUp() {
  if (randomTalents.empty() || !CanPay()) return;
  PlayerData& player = PlayerData::Instance();
  mUpNum = Random::Range(0, static_cast<int>(randomTalents.size()));
  const TalentId winner = randomTalents[mUpNum];
  // The list stays as it is even if the winner has just reached its maximum, because `mUpNum` must
  // still find it at the reveal.
  player.SetTalentLevel(winner, player.GetTalentLevel(winner) + 1);
  player.MoneyUp(-mNeedMoney);
}

void TalentManager::SetWhiteTalent() {
  // These hops are for show: the place is not stored and has no bearing on the winner. The same
  // cell may come up twice running, and then the highlight seems to rest.
  SetWhiteTalent(Random::FromClock().Range(0, static_cast<int>(randomTalents.size())));
}

// `UpNum` is a position in `randomTalents`, not a talent's id, and has to lie within the list.
void TalentManager::SetWhiteTalent(int UpNum) {
  mWhiteTalent->SetWorldPosition(allTalents[randomTalents[UpNum]]->object().worldPosition());
}

void TalentManager::CountLevelUp() {
  if (mUpNum >= 0) AnalyticsManager::TalentUp();
  // Marks the draw as counted, so it is reported once whether the show runs to its end or the
  // panel closes first.
  mUpNum = -1;
}

Routine TalentManager::StartLevelUp() {
  SetWhiteTalent();
  // Runs before the first wait, so level and money are settled before the highlight starts to hop.
  LevelUp();
  mWhiteTalent->SetActive(true);
  co_await Seconds(kFirstHopSeconds);
  for (const double seconds : kHopSeconds) {
    SetWhiteTalent();
    co_await Seconds(seconds);
  }
  SetWhiteTalent(mUpNum);
  for (const double seconds : kBlinkSeconds) {
    co_await Seconds(seconds);
    mWhiteTalent->SetActive(!mWhiteTalent->active());
  }
  PlaySound("天赋升级瞬间");
  mUpTalentAnimation->SetPosition(mWhiteTalent->position() + kFlourishOffset);
  mUpTalentAnimation->SetActive(true);
  // Until now the cells and the price have shown their old values, which keeps the result hidden.
  // This also rebuilds `randomTalents`, so `mUpNum` is no longer a valid position afterwards.
  FlushText();
  CountLevelUp();
  co_await Seconds(kFlourishSeconds);
  mUpTalentAnimation->SetActive(false);
  mCanClick = true;
}

COMPONENT(TalentScene) {
  INHERITS(PressTint);
  FIELDS(talentManager);
  HANDLERS(ClickBtn);
}

void TalentScene::ClickBtn() {
  if (!talentManager->mCanClick) return;
  PlaySound(kClickSound);
  talentManager->OnLevelUpTalent();
}

}  // namespace redoubt
