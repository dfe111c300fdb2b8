// The director builds a stage from its map.

#include <array>
#include <cstdlib>
#include <numeric>

#include "game/battle/block.h"
#include "game/battle/director.h"
#include "game/battle/draws.h"
#include "game/battle/forces.h"
#include "game/battle/item_indexes.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/services/analytics.h"

namespace redoubt {
namespace {

constexpr int kItemDropsPerStage = 2;
constexpr float kFirstOrderDelay = 1.1F;
constexpr int kCoinBrickHits = 10;
// No turret and no drop comes into the columns from which the base can be hit.
constexpr int kFirstBaseColumn = 5;
// Both ends are included, which makes four columns.
constexpr int kLastBaseColumn = 8;

constexpr int kHiddenUpgrades = 2;
constexpr int kHiddenMines = 3;

const MapConfig* FindMap(int map_id) {
  const MapConfig* map = ConfigManager::Instance().GetMapConfigById(map_id);
  if (map == nullptr) Log::Info("mapconfig not found!!", map_id);
  return map;
}

// Diagonal cells count too, and so does the cell itself.
bool AreNeighbours(int cell, int other) {
  return std::abs(grid::ColumnOf(cell) - grid::ColumnOf(other)) <= 1 &&
         std::abs(grid::RowOf(cell) - grid::RowOf(other)) <= 1;
}

}  // namespace

// This reads curMapConfig, so the answer holds for a new stage only after DefaultCreateMap has
// stored its row.
bool CreateMap::IsBoxStage() const {
  return curMapConfig != nullptr && curMapConfig->boxId > 0 && PlayerData::Instance().IsArcade();
}

void CreateMap::DefaultCreateMap(int mapId, bool bNewStart) {
  bAllInit = false;
  // Stages count from 0 and map ids from 1, so stage 0 uses map 1.
  const MapConfig* config = FindMap(mapId + 1);
  if (config == nullptr) return;
  AnalyticsManager::StartLevel(mapId + 1);
  genItem = kItemDropsPerStage;
  curMapConfig = config;

  if (IsBoxStage()) {
    Start(HideLoading());
    CreateBoxStage(bNewStart);
    // A box stage ends here, without the layout, hazards and hidden items below.
    return;
  }
  // A boss stage borrows the layout of a random map from beyond the normal stages. The numbers of
  // balls, drums and turrets still come from its own row, which is why both are passed on.
  const MapConfig* layout =
      config->bossId > 0 ? FindMap(Random::Range(kLastStageMapId + 1, kLastMapId + 1)) : config;
  if (layout == nullptr) return;

  PlaceCells(*layout, bNewStart);
  // The free cells must match the layout that was placed, not the boss's own row. What
  // PlaceOnFreeCells leaves over is where CreateOneItem later drops its items.
  freeList = layout->freeGrids;
  PlaceOnFreeCells(*config);
  // The coin brick, the storm and the hidden items draw on `bricks`, so they come after the blocks
  // are placed.
  if (config->goldNum > 0) CreateCoinBrick();
  if (config->StomeNum > 0) Start(CreateStomTornado());
  CreateMapItem(mapId);
  Start(AddDefaultEx(kFirstOrderDelay, *config, *layout));
}

void CreateMap::PlaceCells(const MapConfig& layout, bool new_start) {
  for (int index = 0; index < std::ssize(layout.mapitems); ++index) {
    const MapItem& item = layout.mapitems[index];
    const Vec2 cell = grid::CellOf(index);
    if (item.typeId == MapItem::kPlayerStart) {
      CreatePlayerTanks("Tank1", GetMapPos(cell).xy(), new_start);
      PutCameraAt(GetMapPos(cell).xy());
    }
    // This test follows the player's start, which needs no object in its cell.
    if (item.objConfig == nullptr) continue;
    // `row` describes the object to build and isn't a row of the grid.
    const MapObject& row = *item.objConfig;
    const Vec2 size{static_cast<float>(row.sizeX), static_cast<float>(row.sizeY)};
    switch (row.type) {
      case MapObjectType::Base:
        CreateBaseEx(row.resName, cell, size);
        break;
      case MapObjectType::Block:
        // The meaning of subtype depends on the type: here it is an ObstacleType, while a portal
        // passes it on as a plain number.
        CreateObstaclesEx(row.resName, cell, size, static_cast<ObstacleType>(row.subtype));
        break;
      case MapObjectType::Grass:
        CreateGrassEx(row.resName, cell);
        break;
      case MapObjectType::Portal:
        CreateDoor(layout, row.resName, cell, index, row.subtype);
        break;
    }
  }
}

// Balls go first, since they need the most room, and turrets last. When the cells run out, the
// rest is left out without an error.
void CreateMap::PlaceOnFreeCells(const MapConfig& config) {
  for (int placed = 0; placed < config.ciBallNum && !freeList.empty(); ++placed) {
    const int cell = TakeAtRandom(freeList);
    CreateStabballObstacles("Stabball", grid::CellOf(cell), ObstacleType::SpikedBall, 1);
    // This clears up to eight cells around the ball, so no later ball, drum, turret or item drop
    // is given a cell beside it.
    std::erase_if(freeList, [&](int other) { return AreNeighbours(cell, other); });
  }
  for (int placed = 0; placed < config.boomTongNum && !freeList.empty(); ++placed) {
    CreateDrum("Drum1", grid::CellOf(TakeAtRandom(freeList)));
  }
  // This waits until the balls and drums are placed, because they may stand in these columns.
  std::erase_if(freeList, [](int cell) {
    return grid::ColumnOf(cell) >= kFirstBaseColumn && grid::ColumnOf(cell) <= kLastBaseColumn;
  });
  for (const std::string& turret : TurretsOf(config, PlayerData::Instance().IsEased())) {
    if (freeList.empty()) break;
    CreateAmyBatterysEx(turret, grid::CellOf(TakeAtRandom(freeList)));
  }
}

void CreateMap::CreateCoinBrick() {
  if (bricks.empty()) return;
  auto& brick = PickAtRandom(bricks)->Require<ObstaclesData>();
  // The reset precedes the new type and hit count, so that it can't overwrite them.
  brick.DataReset();
  brick.SetType(ObstacleType::CoinBrick);
  brick.mHitTime = kCoinBrickHits;
}

void CreateMap::CreateMapItem(int mapId) {
  const auto item_count = static_cast<int>(ItemPrefabs.size());
  // Either all five items are hidden or none: with four bricks, nothing is. The check also ensures
  // that there is a brick for each draw.
  if (bricks.size() >= kHiddenUpgrades + kHiddenMines) {
    std::vector<int> upgrades(item_count);
    std::iota(upgrades.begin(), upgrades.end(), 0);
    // Mines have their own count below, so they must not turn up among the upgrades as well.
    std::erase(upgrades, kMineItem);
    // No freeze is hidden in a boss stage.
    if (curMapConfig->bossId > 0) std::erase(upgrades, kFreezeItem);

    const auto hide = [&](int item) {
      TakeAtRandom(bricks)->Require<ObstaclesData>().mItem = item;
    };
    // Taking an upgrade out of the list keeps the two from being the same.
    for (int i = 0; i < kHiddenUpgrades && !upgrades.empty(); ++i) hide(TakeAtRandom(upgrades));
    for (int i = 0; i < kHiddenMines; ++i) hide(kMineItem);
  }

  // The first map greets the player with something to pick up.
  if (mapId != 0) return;
  if (PlayerData::Instance().bNeedGuild) {
    AddItemPos(kFastBulletsItem, 0, 2);
    AddItemPos(kAllyItem, 1.5F, 2);
    AddItemPos(kCrescentItem, 3, 2);
  } else {
    // This draw covers the whole list of templates, so unlike the hidden upgrades it can yield a
    // mine.
    AddItemPos(Random::Range(0, item_count), 1, 2);
  }
}

}  // namespace redoubt
