#pragma once

#include <string>

#include "game/data/ids.h"

namespace redoubt {

enum class MapObjectType { Base = 1, Block, Grass, Portal };

// One row of the obstacle table: something that a map cell can hold.
struct MapObject {
  int objId = 0;
  std::string resName;  // Its template.
  MapObjectType type{};
  int subtype = 0;  // A block's ObstacleType, or the number of a portal's pair.
  int breakPower = 0;
  int sizeX = 0;  // In cells.
  int sizeY = 0;
};

// One row of the shop table.
struct ShopItem {
  ShopItemId shopId{};
  std::string resName;
  int type = 0;
  std::string name;
  std::string description;  // A localisation key.
  int cost = 0;
  std::string icon1;  // The sprites of the item when not bought, owned and equipped.
  std::string icon2;
  std::string icon3;
};

// One row of the talent table.
struct TalentItem {
  TalentId talentId{};
  std::string resName;      // The sprite of its cell.
  std::string name;         // A localisation key.
  std::string description;  // A localisation key.
  std::string selectedresName;
  int maxLevel = 0;
};

}  // namespace redoubt
