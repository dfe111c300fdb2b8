#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/config/records.h"
#include "game/framework/ordered_map.h"

namespace redoubt {

using ObstacleTable = OrderedMap<int, MapObject>;
using ShopTable = OrderedMap<ShopItemId, ShopItem>;
using TalentTable = OrderedMap<TalentId, TalentItem>;
using TextsByKey = std::map<std::string, std::string, std::less<>>;
using LanguageTable = std::map<LanguageId, TextsByKey>;

// Each adds the rows of `text` to `table`. At the first bad line it logs an error and returns
// false; the rows before that line stay.
bool ReadObstacleTable(std::string_view text, ObstacleTable& table);
bool ReadShopTable(std::string_view text, ShopTable& table);
bool ReadTalentTable(std::string_view text, TalentTable& table);
bool ReadLanguageTable(std::string_view text, LanguageTable& table);

}  // namespace redoubt
