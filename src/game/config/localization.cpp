/*
 * Looks keys up in the ConfigManager's tables with the language that PlayerData holds at the
 * moment of the call, so nothing is cached here.
 */
#include "game/config/localization.h"

#include "engine/content/schema.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(LocalizionManager) {}

std::string LocalizionManager::GetString(std::string_view str) const {
  return ConfigManager::Instance().GetLocaliztionStrById(PlayerData::Instance().mLanguage, str);
}

std::string Localized(std::string_view key) { return LocalizionManager::Instance().GetString(key); }

}  // namespace redoubt
