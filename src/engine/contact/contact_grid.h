#pragma once

#include <vector>

#include "engine/core/math.h"

namespace redoubt {

// The broad phase: numbered boxes in the square cells that they reach into. The grid wraps around,
// so it covers the whole plane, and only boxes very far apart share a cell needlessly.
class ContactGrid {
 public:
  // A block of cells; at first none.
  struct Span {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    bool operator==(const Span&) const = default;
  };

  static Span SpanOf(const Rect& bounds);

  void Move(int box, Span from, Span to);

  // Calls `visit` with the list of boxes of each cell.
  template <class Visit>
  void ForEachCell(Span span, Visit visit) {
    for (int row = span.row; row < span.row + span.rows; ++row) {
      for (int column = span.column; column < span.column + span.columns; ++column) {
        visit(cells_[(row & (kSide - 1)) * kSide + (column & (kSide - 1))]);
      }
    }
  }

 private:
  static constexpr int kSide = 64;
  static constexpr float kCellSize = 256;

  std::vector<std::vector<int>> cells_{size_t{kSide} * kSide};
};

}  // namespace redoubt
