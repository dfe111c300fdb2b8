#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawing/painter.h"

namespace redoubt {

// All that decides what a patch does to the picture. Two equal footprints paint the same pixels
// over the same pixels alike, because a bitmap never changes under its id.
struct Footprint {
  uint64_t bitmap = 0;  // Its id; 0 for a plain colour.
  PixelBox source;
  Vec2 origin;
  Vec2 across;
  Vec2 down;
  Color tint;
  bool additive = false;
  PixelBox clip;
  // The rows that it may touch; they follow from the rest.
  int top = 0;
  int bottom = 0;

  bool operator==(const Footprint&) const = default;
};

// Rows from `top` to just above `bottom`.
struct RowSpan {
  int top = 0;
  int bottom = 0;

  bool operator==(const RowSpan&) const = default;
};

// The rows where a frame painted by `after` may differ from one painted by `before`, in order and
// apart. A patch that both frames paint, in the same order among the others, changes nothing.
std::vector<RowSpan> ChangedRows(std::span<const Footprint> before,
                                 std::span<const Footprint> after);

}  // namespace redoubt
