/*
 * Loads the obstacles, maps, shop, talents and texts in that order, then answers lookups from
 * memory. Obstacles come first because map cells hold pointers into their table, so the two have
 * to be reloaded together.
 */
#include "game/config/config_manager.h"

#include <optional>
#include <utility>

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "game/data/stages.h"

namespace redoubt {
namespace {

template <class Table>
bool LoadTable(std::string_view path, bool (*read)(std::string_view, Table&), Table& table,
               std::string_view failure) {
  // Cleared before the text is looked for, so a missing file leaves an empty table and not the
  // rows of an earlier load.
  table.clear();
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) Log::Error("The table ", path, " is missing");
  if (text && read(*text, table)) return true;
  Log::Error(failure);
  return false;
}

}  // namespace

COMPONENT(ConfigManager) {}

void ConfigManager::OnCreate() {
  TakeOverForTheRun();
  LoadConfigs();
}

bool ConfigManager::LoadConfigs() {
  // The && chain stops at the first false: if a map fails, the shop, talent and language tables
  // are not read.
  return LoadMapBarriers() && LoadMapConfig() && LoadShopConfig() && LoadTalentConfig() &&
         LoadLanguageConfig();
}

bool ConfigManager::LoadMapBarriers() {
  mapconfigs.clear();  // Their cells point into the obstacle table.
  return LoadTable("Config/Obstacle", ReadObstacleTable, mapObstacles, "加载场景物件出错！");
}

bool ConfigManager::LoadMapConfig() {
  for (int id = 1; id <= kLastMapId; ++id) {
    MapConfig map;
    // A map without a file is no failure. It is stored with its default values, so looking up its
    // id still gives a map.
    if (!map.LoadMapConfig(id, mapObstacles)) return false;
    mapconfigs.insert_or_assign(id, std::move(map));
  }
  return true;
}

bool ConfigManager::LoadShopConfig() {
  return LoadTable("Config/ShopItem", ReadShopTable, shopItems, "加载商店配置出错！");
}

bool ConfigManager::LoadTalentConfig() {
  return LoadTable("Config/TalentItem", ReadTalentTable, talentItems, "加载天赋配置出错！");
}

bool ConfigManager::LoadLanguageConfig() {
  return LoadTable("Config/Language", ReadLanguageTable, languages, "加载多国语言配置出错！");
}

const MapObject* ConfigManager::GetMapObjectById(int objId) const {
  return mapObstacles.Find(objId);
}

const MapConfig* ConfigManager::GetMapConfigById(int mapId) const {
  const auto found = mapconfigs.find(mapId);
  // Points into mapconfigs, so it goes stale when LoadMapBarriers clears the maps.
  return found != mapconfigs.end() ? &found->second : nullptr;
}

std::string ConfigManager::GetLocaliztionStrById(LanguageId localiztion,
                                                 std::string_view strKey) const {
  if (const auto texts = languages.find(localiztion); texts != languages.end()) {
    if (const auto text = texts->second.find(strKey); text != texts->second.end()) {
      return text->second;
    }
  }
  return std::string(strKey);
}

}  // namespace redoubt
