/*
 * Reads and writes single saved values in Preferences and keeps no copy, so each getter sees the
 * latest write. Progress and money are brought into range when read, not when written.
 */
#include "game/data/data_tool.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/system/preferences.h"
#include "game/data/language.h"
#include "game/data/stages.h"

namespace redoubt {
namespace {

const char* UnlockedKey(GameType type, GameMode mode) {
  // Tested before the mode, so both modes of an arcade run share one key.
  if (type == GameType::Arcade) return "unlockedLevel_jieji";
  return mode <= GameMode::Normal ? "unlockedLevel_normal" : "unlockedLevel_hard";
}

}  // namespace

DataTool& DataTool::getInstance() { return Engine::Local<DataTool>(); }

void DataTool::SetUnlockedLevel(GameType type, GameMode mode, int level) {
  Preferences::SetInt(UnlockedKey(type, mode), level);
}

int DataTool::GetUnlockedLevel(GameType type, GameMode mode) const {
  // The upper bound keeps a saved number from naming a stage beyond the last one.
  return std::clamp(Preferences::GetInt(UnlockedKey(type, mode)), 0, kLastStageMapId);
}

void DataTool::SetMoney(int money) { Preferences::SetInt("money", money); }

int DataTool::GetMoney() const { return std::max(0, Preferences::GetInt("money")); }

void DataTool::SetLanguage(LanguageId language) {
  Preferences::SetInt("language", static_cast<int>(language));
}

LanguageId DataTool::GetLanugage() {
  const LanguageId saved{Preferences::GetInt("language")};
  // A saved number outside 1 to 9 counts as no choice. The system's language is then saved at
  // once, so a later change of the system's setting does not alter the game's.
  if (IsLanguage(saved)) return saved;
  const LanguageId system = LanguageOfLocale(Engine::platform().Locale());
  SetLanguage(system);
  return system;
}

// With nothing saved the state is 1, which does not lead to the guide scene.
int DataTool::GetGuildState() const { return Preferences::GetInt("GuildState", 1); }

void DataTool::SaveShopItemStatus(const std::string& str) {
  Preferences::SetString("ShopItemStatus", str);
}

void DataTool::SaveTalentLevel(const std::string& str) {
  Preferences::SetString("TalentLevel", str);
}

std::string DataTool::GetShopItemStatus() const { return Preferences::GetString("ShopItemStatus"); }

std::string DataTool::GetTalentLevels() const { return Preferences::GetString("TalentLevel"); }

}  // namespace redoubt
