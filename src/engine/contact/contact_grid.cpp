/*
 * Turns bounds into a block of grid cells, and moves a box's number from the lists of its old
 * cells to those of its new ones.
 */
#include "engine/contact/contact_grid.h"

#include <algorithm>

namespace redoubt {

ContactGrid::Span ContactGrid::SpanOf(const Rect& bounds) {
  const auto cell = [](float coordinate) {
    constexpr float kFarthest = 1e8F;
    // fmin and fmax also make a number of what is none.
    return static_cast<int>(
        std::floor(std::fmin(std::fmax(coordinate, -kFarthest), kFarthest) / kCellSize));
  };
  const int column = cell(bounds.min.x);
  const int row = cell(bounds.min.y);
  // Bounds from x = -10 to 300 reach cells -1 to 1, so 3 columns. Beyond 64 the block would wrap
  // onto itself and visit a cell twice.
  return {column, row, std::min(cell(bounds.max.x) - column + 1, kSide),
          std::min(cell(bounds.max.y) - row + 1, kSide)};
}

void ContactGrid::Move(int box, Span from, Span to) {
  if (from == to) return;
  ForEachCell(from, [box](std::vector<int>& boxes) { std::erase(boxes, box); });
  ForEachCell(to, [box](std::vector<int>& boxes) { boxes.push_back(box); });
}

}  // namespace redoubt
