/*
 * Turns a map's configuration into a grid of Ground values and answers questions about it for the
 * tests. Layout classifies each cell once, when it is built, and its other methods read that
 * through At. Reach then floods the grid from the player's start, on stops half a cell apart, and
 * keeps the stops where the tank fits. Several tests rely on the order of the values in Ground, so
 * a new value has to be placed with care.
 */
#include "data/layout.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "game/battle/grid.h"
#include "game/config/map_config.h"

namespace redoubt {
namespace {

Cell CellOf(int index) { return {grid::ColumnOf(index), grid::RowOf(index)}; }

Ground GroundOf(const MapConfig& map, int index) {
  // Comes first, so that whatever the map puts in these twelve cells counts as Redoubt.
  // HomeIsTheSameEverywhere checks the codes themselves.
  if (CellOf(index).Within(kRedoubtLow, kRedoubtHigh)) return Ground::Redoubt;
  const MapItem& item = map.mapitems[index];
  if (item.typeId == MapItem::kEnemySpawn) return Ground::Spawn;
  if (item.typeId == MapItem::kPlayerStart) return Ground::Start;
  if (!item.objConfig) {
    return std::ranges::count(map.freeGrids, index) > 0 ? Ground::Free : Ground::Empty;
  }
  const std::string& name = item.objConfig->resName;
  if (item.objConfig->sizeX > 1) return Ground::Odd;  // A base out of place.
  if (name == "Brick1") return Ground::Brick;
  if (name == "Stone1") return Ground::Stone;
  if (name == "Iron1") return Ground::Iron;
  if (name == "Grass1") return Ground::Grass;
  return name.starts_with("Door") ? Ground::Portal : Ground::Odd;
}

// Holds for Grass, Brick, Stone and Iron, which must stay side by side in the enum.
bool IsScenery(Ground ground) { return ground >= Ground::Grass && ground <= Ground::Iron; }

}  // namespace

bool Cell::OnGrid() const { return Within({0, 0}, {grid::kColumns - 1, grid::kRows - 1}); }

Vec2 Cell::Point() const { return grid::PointOf(grid::CellOf(row * grid::kColumns + column)).xy(); }

bool Cell::Touches(Cell other) const {
  // The larger of the two distances: 1 for a diagonal neighbour, 0 for the cell itself, which does
  // not touch itself.
  return std::max(std::abs(column - other.column), std::abs(row - other.row)) == 1;
}

bool Cell::Within(Cell low, Cell high) const {
  return column >= low.column && column <= high.column && row >= low.row && row <= high.row;
}

// Keeps a pointer to the map, which must outlive the layout.
Layout::Layout(int map_id, const MapConfig& map) : id_(map_id), map_(&map) {
  for (int index = 0; index < std::ssize(map.mapitems); ++index) {
    ground_.push_back(GroundOf(map, index));
  }
}

Ground Layout::At(Cell cell) const {
  return cell.OnGrid() ? ground_[cell.row * grid::kColumns + cell.column] : Ground::Empty;
}

// Takes in Redoubt and Odd too, but not portals or grass, which come before Brick.
bool Layout::IsBlock(Cell cell) const { return At(cell) >= Ground::Brick; }

std::vector<Cell> Layout::Cells() {
  std::vector<Cell> cells;
  for (int index = 0; index < grid::kColumns * grid::kRows; ++index) cells.push_back(CellOf(index));
  return cells;
}

std::vector<Cell> Layout::All(Ground ground) const {
  std::vector<Cell> cells = Cells();
  std::erase_if(cells, [&](Cell cell) { return At(cell) != ground; });
  return cells;
}

std::string Layout::Where(Cell cell) const {
  return Concat("map ", id_, ", column ", cell.column, ", row ", cell.row, ": ");
}

// Divides the cells that coincide by those that either layout fills. With 100 and 80 cells, 60 of
// them shared, that is 60 / (180 - 60) = 0.5. Two layouts without scenery count as the same.
float Layout::LikenessTo(const Layout& other) const {
  std::vector<Cell> mine = Cells();
  std::erase_if(mine, [&](Cell cell) { return !IsScenery(At(cell)); });
  const auto total = std::ssize(mine) + std::ranges::count_if(other.ground_, IsScenery);

  std::ptrdiff_t most = 0;
  // Here a Cell is a pair of switches: 1 mirrors the columns or the rows. With the shifts, 4 * 3 *
  // 7 = 84 placements are tried.
  for (const Cell mirror : {Cell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    for (int right = -1; right <= 1; ++right) {
      for (int up = -3; up <= 3; ++up) {
        most = std::max(most, std::ranges::count_if(mine, [&](Cell cell) {
                          const int column =
                              mirror.column ? grid::kColumns - 1 - cell.column : cell.column;
                          const int row = mirror.row ? grid::kRows - 1 - cell.row : cell.row;
                          // The kind has to match as well. A cell shifted off the grid meets
                          // Empty, which is never scenery, so it does not count.
                          return other.At({column + right, row + up}) == At(cell);
                        }));
      }
    }
  }
  return total == 0 ? 1 : static_cast<float>(most) / static_cast<float>(total - most);
}

Reach::Reach(const Layout& layout, Vec2 tank, Vec2 block, const std::vector<Box>& others) {
  for (const Cell cell : Layout::Cells()) {
    // Bricks are left out since the tank breaks them. Redoubt and Odd stand as walls. The list
    // must be complete before the search, as Fits reads it.
    if (layout.At(cell) >= Ground::Stone) walls_.push_back({cell.Point(), block});
  }
  // Cell (3, 0) is stop (6, 0), and stop (7, 0) lies halfway to column 4.
  const auto stop_on = [](Cell cell) { return Stop{2 * cell.column, 2 * cell.row}; };

  std::vector<Stop> open;
  for (const Cell start : layout.All(Ground::Start)) open.push_back(stop_on(start));
  while (!open.empty()) {
    const Stop stop = open.back();
    open.pop_back();
    // Fits goes first because it also rejects stops outside the array. The exchange marks a stop
    // and skips it if it was reached before, which ends the search.
    if (!Fits(stop, tank, others) || std::exchange(reached_[stop.y][stop.x], true)) continue;
    for (const Stop step : kSteps) open.push_back({stop.x + step.x, stop.y + step.y});
    // A portal works both ways, but only from the stop at the centre of its cell.
    for (const auto& [pair, ends] : layout.map().cacheTrans) {
      const Stop a = stop_on(CellOf(ends.front()));
      const Stop b = stop_on(CellOf(ends.back()));
      if (stop.x == a.x && stop.y == a.y) open.push_back(b);
      if (stop.x == b.x && stop.y == b.y) open.push_back(a);
    }
  }
}

bool Reach::Fits(Stop stop, Vec2 size, const std::vector<Box>& others) const {
  if (stop.x < 0 || stop.x >= kStopsAcross || stop.y < 0 || stop.y >= kStopsUp) return false;
  const Vec2 cell = Vec2{static_cast<float>(stop.x), static_cast<float>(stop.y)} / 2;
  const Box box{grid::PointOf(cell).xy(), size};
  const auto hits = [&](const Box& other) { return box.Overlaps(other); };
  return std::ranges::none_of(walls_, hits) && std::ranges::none_of(others, hits);
}

// The highest stops, at 45, lie half a cell above row 22.
bool Reach::ReachesTopEdge() const { return std::ranges::count(reached_.back(), true) > 0; }

// Searches outwards from the target for a stop that the tank reached, up to 12 stops or six cells
// away. Only walls_ block the shell: turrets given to the constructor do not.
bool Reach::CanShootAt(Cell cell) const {
  constexpr Vec2 kShell{40, 40};
  constexpr int kFarthestStop = 12;
  for (const Stop step : kSteps) {
    // Row 23 would be stop 46, beyond the array, so it is tried from 45.
    Stop stop{2 * cell.column, std::min(2 * cell.row, kStopsUp - 1)};
    for (int distance = 0; distance <= kFarthestStop; ++distance) {
      const bool clear = Fits(stop, kShell);
      if (!clear && distance > 1) break;  // A block on the cell itself is no cover.
      if (clear && reached_[stop.y][stop.x]) return true;
      stop = {stop.x + step.x, stop.y + step.y};
    }
  }
  return false;
}

}  // namespace redoubt
