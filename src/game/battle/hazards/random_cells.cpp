#include <algorithm>

#include "engine/system/random.h"
#include "game/battle/director.h"
#include "game/battle/draws.h"
#include "game/battle/hazards/storm.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {

// What the director leaves to chance during a battle: boss targets, item drops and the storm.
namespace {

constexpr int kQuarters = 4;
// The window around the player reaches this far left and down, and one cell less right and up.
constexpr int kNearCells = 6;
constexpr int kPercentWithoutDrop = 80;
constexpr float kStormDelay = 3;

Vec3 PointOfCell(int column, int row) {
  return grid::PointOf(grid::CellOf(row * grid::kColumns + column));
}

}  // namespace

Vec3 CreateMap::RandomOnePos() {
  constexpr int kWidth = grid::kColumns / 2;
  constexpr int kHeight = grid::kRows / 2;
  const int column = randIns % 2 * kWidth + Random::Range(0, kWidth);
  const int row = randIns / 2 * kHeight + Random::Range(0, kHeight);
  randIns = (randIns + 1) % kQuarters;
  Log::Warning("RandomOnePos ", row, "  ", column);
  return PointOfCell(column, row);
}

Vec3 CreateMap::RandomOnePosNearPlayer() {
  const Vec2 cell = GetGirdPos(mPlayerTank->position());
  const auto own_column = static_cast<int>(cell.x);
  const auto own_row = static_cast<int>(cell.y);
  const int end_column = std::min(own_column + kNearCells, grid::kColumns);
  const int end_row = std::min(own_row + kNearCells, grid::kRows);
  std::vector<Vec3> candidates;
  for (int column = std::max(own_column - kNearCells, 0); column < end_column; ++column) {
    for (int row = std::max(own_row - kNearCells, 0); row < end_row; ++row) {
      if (column != own_column || row != own_row) candidates.push_back(PointOfCell(column, row));
    }
  }
  if (candidates.empty()) return RandomOnePos();
  return *(candidates.begin() + Random::FromClock().Range(0, static_cast<int>(candidates.size())));
}

void CreateMap::CreateOneItem() {
  if (genItem <= 0 || Random::Range(0, 100) < kPercentWithoutDrop) return;
  --genItem;
  if (freeList.empty()) return;
  const int cell = TakeAtRandom(freeList);
  const int item = Random::Range(0, static_cast<int>(ItemPrefabs.size()));
  if (isWin) return;
  PlaySound("道具掉落瞬间音效");
  AddItem(item, grid::PointOf(grid::CellOf(cell)));
}

Routine CreateMap::CreateStomTornado() {
  if (bricks.empty()) co_return;
  // Noted now: the brick may be broken, and its object used elsewhere, before the storm comes.
  const Vec3 point = TakeAtRandom(bricks)->position();
  co_await Seconds(kStormDelay);
  CreateElectroTornado("ElectroTornado", point.x, point.y, point.z);
}

void CreateMap::CreateElectroTornado(const std::string& Objname, float Pos_x, float Pos_y,
                                     float Pos_z) {
  auto* storm =
      SpawnPooled<ElectroTornado>("UI/Obstacles/" + Objname, {Pos_x, Pos_y, Pos_z}, mObstacleBG);
  if (storm != nullptr) storm->CentreOn({Pos_x, Pos_y});
}

}  // namespace redoubt
