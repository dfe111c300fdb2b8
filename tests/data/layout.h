#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/battle/box.h"

namespace redoubt {

struct MapConfig;

struct Cell {
  int column = 0;
  int row = 0;

  bool OnGrid() const;
  Vec2 Point() const;
  bool Touches(Cell other) const;  // It is one of the eight neighbours.
  bool Within(Cell low, Cell high) const;
};

// What a cell holds. Redoubt is the base with its ring of walls; Odd is anything unexpected.
enum class Ground { Empty, Free, Spawn, Start, Portal, Grass, Brick, Stone, Iron, Redoubt, Odd };

inline constexpr Cell kRedoubtLow{5, 0};
inline constexpr Cell kRedoubtHigh{8, 2};

// The cells of a map as its designer sees them.
class Layout {
 public:
  Layout(int map_id, const MapConfig& map);

  int id() const { return id_; }
  const MapConfig& map() const { return *map_; }
  Ground At(Cell cell) const;  // Empty beyond the grid.
  bool IsBlock(Cell cell) const;
  std::vector<Cell> All(Ground ground) const;
  static std::vector<Cell> Cells();
  // "map 7, column 3, row 12: ", with rows counted from 0 at the bottom.
  std::string Where(Cell cell) const;

  // The share of the blocks and grass of two layouts that coincides, from 0 to 1, when one is
  // mirrored and shifted to fit the other best.
  float LikenessTo(const Layout& other) const;

 private:
  int id_;
  const MapConfig* map_;
  std::vector<Ground> ground_;
};

// Where a tank that breaks bricks, but neither stone nor iron, can get to from the player's start.
class Reach {
 public:
  // `others` are further boxes that the tank has to drive around.
  Reach(const Layout& layout, Vec2 tank, Vec2 block, const std::vector<Box>& others = {});

  bool ReachesTopEdge() const;
  bool CanShootAt(Cell cell) const;

 private:
  // The tank is tried on the centre of each cell and halfway between them.
  static constexpr int kStopsAcross = 27;
  static constexpr int kStopsUp = 46;
  struct Stop {
    int x, y;
  };
  static constexpr std::array<Stop, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

  bool Fits(Stop stop, Vec2 size, const std::vector<Box>& others = {}) const;

  std::vector<Box> walls_;
  std::array<std::array<bool, kStopsAcross>, kStopsUp> reached_{};
};

}  // namespace redoubt
