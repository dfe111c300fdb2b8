#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/records.h"
#include "game/framework/ordered_map.h"

namespace redoubt {

// One cell of a map.
struct MapItem {
  static constexpr int kEnemySpawn = -2;
  static constexpr int kPlayerStart = -1;
  static constexpr int kEmpty = 0;

  // One of the codes above, or an obstacle id. Other negative codes are cells that stay empty.
  int typeId = kEmpty;
  const MapObject* objConfig = nullptr;  // The row of an obstacle id.
};

// One map: what its stage brings, and its cells. A cell's index is row * kColumns + column, with
// row 0 at the bottom.
struct MapConfig {
  static constexpr int kColumns = 14;
  static constexpr int kRows = 24;

  // Reads "Config/map<mapindex>", if there is one. Its cells will point into `obstacles`.
  // A bad line is logged and ends the reading of this map only. The result is false after a number
  // out of range or a repeated special tank kind, which end the loading of all tables.
  bool LoadMapConfig(int mapindex, const OrderedMap<int, MapObject>& obstacles);
  // The same for a text in hand; `path` names it in the log.
  bool Read(std::string_view text, std::string_view path,
            const OrderedMap<int, MapObject>& obstacles);

  std::array<MapItem, kColumns * kRows> mapitems{};
  std::string bgMusic;
  int backgroundBGIndex = 1;
  int goldNum = 0;      // Above 0: one brick is a coin brick.
  int boomTongNum = 0;  // Explosive drums.
  int StomeNum = 0;     // Above 0: the electric storm runs.
  int ciBallNum = 0;    // Spiked balls.
  int lightTankNum = 0;
  int noralTankNum = 0;
  int middleTankNum = 0;
  int hardTankNum = 0;
  int paoTaiNum1 = 0;               // Plain turrets.
  int paoTaiNum2 = 0;               // Laser turrets.
  int paoTaiNum3 = 0;               // Barrage turrets.
  OrderedMap<int, int> teshuTanks;  // Special tank kind to count.
  int bossId = 0;
  int boxId = 0;                                 // Above 0: a box stage in an arcade run.
  std::vector<int> freeGrids;                    // The empty cells above the home rows.
  std::vector<int> armyBorns;                    // The enemy spawn cells.
  OrderedMap<int, std::vector<int>> cacheTrans;  // Portal pair to its cells.
};

}  // namespace redoubt
