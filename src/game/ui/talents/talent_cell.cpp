/*
 * Draws a talent's cell and supplies the words for its tooltip, both according to the talent's
 * level in PlayerData. Level 0 counts as not learned and hides the icon, name and description.
 * Init has to come first, since the other methods read the id and `config` that it sets. Pressing
 * a cell turns its id into a grid place for the tooltip.
 */
#include "game/ui/talents/talent_cell.h"

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/config/records.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/talents/talent_tooltip.h"

namespace redoubt {

namespace {
// The tooltip's row and column are worked out from this number, so it has to agree with the
// panel's layout.
constexpr int kColumns = 3;
constexpr const char* kSecret = "???";
}  // namespace

COMPONENT(TalentItemScript) { FIELDS(mIcon, wenhao, mName, mLevel); }

void TalentItemScript::Init(const TalentItem& talent) {
  config = &talent;
  mSign = talent.talentId;
  notSelectedSprite = Resources::LoadSprite(talent.resName);
  SelectedSprite = Resources::LoadSprite(talent.selectedresName);
  Refesh();
}

int TalentItemScript::Level() const { return PlayerData::Instance().GetTalentLevel(mSign); }

void TalentItemScript::Refesh() {
  const int level = Level();
  wenhao->SetActive(level == 0);
  mIcon->object().SetActive(level > 0);
  mIcon->sprite = notSelectedSprite;
  mName->text.clear();
  if (level == 0) {
    mLevel->text.clear();
  } else {
    // With a maximum of 5, level 4 shows "Lv.4" and level 5 shows the localized 满级 (full level).
    mLevel->text = level < config->maxLevel ? Concat("Lv.", level) : Localized("满级");
  }
}

std::string TalentItemScript::GetName() const {
  return Level() == 0 ? kSecret : Localized(config->name);
}

std::string TalentItemScript::GetDescription() const {
  return Level() == 0 ? kSecret : Localized(config->description);
}

COMPONENT(TalentClickBtn) {
  FIELDS(script, mDescription1);
  HANDLERS(Down, Up);
}

void TalentClickBtn::Down() {
  PlaySound(kClickSound);
  // Ids count from 1, row by row. Talent 6 has place 5, thus column 2 of row 1, and gets the
  // mirrored bubble; talent 5, in column 1, gets the middle one.
  const int place = static_cast<int>(script->mSign) - 1;
  const int column = place % kColumns;
  // The middle column has a bubble of its own; the right one mirrors the left one's.
  mDescription1->Require<HpTalentDescripiton>().ShowTips(
      script->GetName(), script->GetDescription(), column == 1 ? 1 : 0, column == 2,
      place / kColumns);
}

// Letting go only starts the tooltip's countdown.
void TalentClickBtn::Up() { mDescription1->Require<HpTalentDescripiton>().HideTips(); }

}  // namespace redoubt
