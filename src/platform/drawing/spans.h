#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "platform/drawing/painter.h"

namespace redoubt {

// Reads `count` pixels along a line through a piece of a bitmap, with a linear filter. `start` and
// `step` are in the bitmap's pixels. It may write up to three pixels more than asked.
void SampleSpan(const Bitmap& bitmap, PixelBox piece, Vec2 start, Vec2 step, int count,
                uint32_t* out);

// Where the pixels of a span lie in the rows of an upright bitmap. It is the same for all rows.
class ColumnMap {
 public:
  ColumnMap(PixelBox piece, float start, float step, int count);

  // Filters one row along its length. It may write up to three pixels more than asked.
  void Sample(const uint32_t* row, uint32_t* out) const;

 private:
  std::vector<int32_t> columns_;
  std::vector<uint32_t> weights_;  // Of the pixels to the right of those.
};

// Goes `part` of the way from each pixel of `first` to that of `second`. It may read and write up
// to three pixels more than asked.
void MixSpans(const uint32_t* first, const uint32_t* second, float part, int count, uint32_t* out);

// Tints `count` premultiplied pixels and lays them over, or adds them to, those at `to`.
void BlendSpan(const uint32_t* from, int count, Color tint, bool additive, uint32_t* to);

// A premultiplied pixel at a strength from 0 to 1.
inline uint32_t Dimmed(uint32_t pixel, float strength) {
  const auto weight = static_cast<uint32_t>(strength * 256);
  return (((pixel & 0xFF00FF) * weight >> 8) & 0xFF00FF) |
         (((pixel >> 8) & 0xFF00FF) * weight & 0xFF00FF00);
}

}  // namespace redoubt
