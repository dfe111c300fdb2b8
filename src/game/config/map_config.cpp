/*
 * Builds the path of a map from its number, 7 giving "Config/map7", and hands the text to Read. A
 * missing text counts as success.
 */
#include "game/config/map_config.h"

#include <optional>

#include "engine/content/resources.h"
#include "engine/core/strings.h"

namespace redoubt {

bool MapConfig::LoadMapConfig(int mapindex, const OrderedMap<int, MapObject>& obstacles) {
  const std::string path = Concat("Config/map", mapindex);
  const std::optional<std::string> text = Resources::LoadText(path);
  return !text || Read(*text, path, obstacles);
}

}  // namespace redoubt
