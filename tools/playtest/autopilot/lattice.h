#pragma once

#include <algorithm>
#include <array>

#include "game/battle/box.h"
#include "game/battle/grid.h"
#include "game/framework/directions.h"

// The points between which the pilot plans its way: the centres of the cells, and those halfway
// between them, which are the middles of lanes two cells wide. A node is a point's number.

namespace redoubt::pilot::lattice {

inline constexpr Vec2 kSpacing = grid::kCellSize / 2;
inline constexpr int kColumns = 2 * grid::kColumns - 1;
inline constexpr int kRows = 2 * grid::kRows - 2;  // The top row's centre is out of a tank's range.
inline constexpr int kNodes = kColumns * kRows;
inline constexpr int kNoNode = -1;
// The outer columns lie this much nearer to the edge, where a tank can just pass a block.
inline constexpr float kEdgeShift = 20;

template <class T>
using PerNode = std::array<T, kNodes>;

constexpr Vec2 PointOf(int node) {
  const int column = node % kColumns;
  const int row = node / kColumns;
  const float shift = column == 0 ? -kEdgeShift : column == kColumns - 1 ? kEdgeShift : 0;
  return grid::kFirstCentre + Vec2{shift, 0} +
         Scaled({static_cast<float>(column), static_cast<float>(row)}, kSpacing);
}

inline int NodeNear(Vec2 point) {
  const Vec2 offset = point - grid::kFirstCentre;
  const int column =
      std::clamp(static_cast<int>(std::lround(offset.x / kSpacing.x)), 0, kColumns - 1);
  const int row = std::clamp(static_cast<int>(std::lround(offset.y / kSpacing.y)), 0, kRows - 1);
  return row * kColumns + column;
}

constexpr int Neighbour(int node, DirCode dir) {
  const int column = node % kColumns + static_cast<int>(Along(dir).x);
  const int row = node / kColumns + static_cast<int>(Along(dir).y);
  const bool inside = column >= 0 && column < kColumns && row >= 0 && row < kRows;
  return inside ? row * kColumns + column : kNoNode;
}

template <class Visit>
void ForEachNodeIn(const Box& area, Visit visit) {
  const int first = NodeNear(area.centre - area.size / 2);
  const int last = NodeNear(area.centre + area.size / 2);
  for (int row = first / kColumns; row <= last / kColumns; ++row) {
    for (int column = first % kColumns; column <= last % kColumns; ++column) {
      const int node = row * kColumns + column;
      if (area.Contains(PointOf(node))) visit(node);
    }
  }
}

}  // namespace redoubt::pilot::lattice
