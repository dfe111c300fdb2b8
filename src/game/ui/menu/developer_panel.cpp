/*
 * Acts on the player data or the start screen when a button is pressed, reading the typed numbers
 * only at that moment. A stage is entered only if its text parses and names a map in the
 * configuration.
 */
#include "game/ui/menu/developer_panel.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/widgets/input_field.h"
#include "game/config/config_manager.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/framework/audio_manager.h"
#include "game/framework/parse_int.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/menu/start_screen.h"

namespace redoubt {

COMPONENT(GMPanel) {
  FIELDS(gold, stage, joysticValue, goBtn);
  HANDLERS(OnSetGold, OnGoStage, OnClearData, OnSetJoystic, GotoURL, Close);
}

// Each opening overwrites the field with the current value, so an edit left there does not stay.
void GMPanel::OnEnable() { joysticValue->text = Concat(PlayerData::Instance().joysticValue); }

void GMPanel::OnSetGold() {
  PlaySound(kCoinsSound);
  // Text that does not parse adds nothing, though the sound has played by then.
  if (const ParsedInt coins = ParseInt(gold->text)) PlayerData::Instance().MoneyUp(coins.value);
}

void GMPanel::OnGoStage() {
  // While a map is being entered, a second press must not change Layer under it.
  if (goBtn->isEntering) return;
  const ParsedInt id = ParseInt(stage->text);
  if (!id || ConfigManager::Instance().GetMapConfigById(id.value) == nullptr) {
    Log::Info("mapconfig not found!!", id.value);
    return;
  }
  // The battle reads this or NowLayer, depending on the game type.
  PlayerData::Instance().Layer = StageOf(id.value);
  goBtn->GoToMap(id.value);
}

void GMPanel::OnClearData() {
  PlayerData& player = PlayerData::Instance();
  // The lists in memory and their stored texts are replaced together; changing only one would
  // leave the two at odds.
  player.shopitemState.clear();
  player.talentLevel.clear();
  DataTool::getInstance().SaveShopItemStatus("");
  DataTool::getInstance().SaveTalentLevel("");
  player.SetNeedGuild(true);
  player.SaveLastAwardTime(0);
  player.SetNewAward(1);
}

void GMPanel::OnSetJoystic() { PlaySound(kClickSound); }

void GMPanel::GotoURL() { PlaySound(kClickSound); }

}  // namespace redoubt
