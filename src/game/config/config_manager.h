#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/config/map_config.h"
#include "game/config/tables.h"
#include "game/framework/mono_singleton.h"

namespace redoubt {

// Reads the game's text tables when it is created, and answers lookups for the rest of the run.
class ConfigManager final : public QV_MonoSingleton<ConfigManager> {
 public:
  std::map<int, MapConfig> mapconfigs;
  ObstacleTable mapObstacles;
  ShopTable shopItems;
  TalentTable talentItems;
  LanguageTable languages;

  // Stops at the first table that fails, keeping what was read until then.
  bool LoadConfigs();

  const MapObject* GetMapObjectById(int objId) const;
  const MapConfig* GetMapConfigById(int mapId) const;
  // The key itself when it has no text in that language.
  std::string GetLocaliztionStrById(LanguageId localiztion, std::string_view strKey) const;

 private:
  void OnCreate() override;

  bool LoadMapBarriers();
  bool LoadMapConfig();
  bool LoadShopConfig();
  bool LoadTalentConfig();
  bool LoadLanguageConfig();
};

}  // namespace redoubt
