#pragma once

#include "engine/core/math.h"
#include "game/config/map_config.h"

// The grid of a battle, in the frame that all its containers share. A cell is (column, row), with
// row 0 at the bottom; a cell's index is row * kColumns + column.

namespace redoubt::grid {

inline constexpr int kColumns = MapConfig::kColumns;
inline constexpr int kRows = MapConfig::kRows;
inline constexpr Vec2 kCellSize{130, 100};
inline constexpr Vec2 kFirstCentre{-845, -1120};
inline constexpr float kDepthPerRow = 0.1F;
// How far from the middle of the field a thrown shot or pick-up may get.
inline constexpr Vec2 kThrowLimit{875, 1150};

// The centre of a cell; fractions are allowed.
constexpr Vec3 PointOf(Vec2 cell) {
  return {kFirstCentre + Scaled(cell, kCellSize), kDepthPerRow * cell.y};
}

// The centre of a block of `size` cells whose bottom left cell is `anchor`.
constexpr Vec3 CentreOf(Vec2 anchor, Vec2 size) {
  return PointOf(anchor) + Vec3(Scaled(size - Vec2{1, 1}, kCellSize) / 2);
}

// The last cell whose centre is neither right of nor above the point, counted toward cell (0, 0).
constexpr Vec2 CellAt(Vec2 point) {
  const auto whole = [](float cells) { return static_cast<float>(static_cast<int>(cells)); };
  const Vec2 offset = point - kFirstCentre;
  return {whole(offset.x / kCellSize.x), whole(offset.y / kCellSize.y)};
}

constexpr int ColumnOf(int index) { return index % kColumns; }
constexpr int RowOf(int index) { return index / kColumns; }
constexpr Vec2 CellOf(int index) {
  return {static_cast<float>(ColumnOf(index)), static_cast<float>(RowOf(index))};
}

}  // namespace redoubt::grid
