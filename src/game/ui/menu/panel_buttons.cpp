/*
 * Switches panels on and off by click. The opening buttons share Open, which sounds and then
 * activates the panel, while BackBtn hides its panel with a sound of its own.
 */
#include "game/ui/menu/panel_buttons.h"

#include "engine/content/schema.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {

namespace {

void Open(Object& panel) {
  PlaySound(kClickSound);
  panel.SetActive(true);
}

}  // namespace

COMPONENT(PanelBtn) {
  INHERITS(PressTint);
  FIELDS(panel);
  HANDLERS(Click);
}

void PanelBtn::Click() { Open(*panel); }

COMPONENT(RateBtn) { INHERITS(PanelBtn); }

void RateBtn::OnFrame() {
  // Checked on every frame, so the button goes while the menu stays open, soon after the prompt is
  // accepted.
  if (PlayerData::Instance().FeedBackState == 1) object().SetActive(false);
}

COMPONENT(MakingBtn) {
  INHERITS(PressTint);
  FIELDS(mMakingBG);
  HANDLERS(Click);
}

void MakingBtn::Click() { Open(*mMakingBG); }

COMPONENT(TalentBtn) {
  INHERITS(PressTint);
  FIELDS(mTalentBG, isshop);
  HANDLERS(OpenTalent);
}

void TalentBtn::OpenTalent() {
  // The flag picks only the event to report; which panel opens depends on mTalentBG.
  isshop ? AnalyticsManager::ShopBtn() : AnalyticsManager::TalentBtn();
  Open(*mTalentBG);
}

COMPONENT(BackBtn) {
  INHERITS(PressTint);
  FIELDS(mThisBG);
  HANDLERS(Back);
}

void BackBtn::Back() {
  PlaySound(kLeaveSound);
  mThisBG->SetActive(false);
}

}  // namespace redoubt
