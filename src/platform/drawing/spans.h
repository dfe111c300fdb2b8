#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "platform/drawing/painter.h"

namespace redoubt {

// Reads `count` pixels along a line through a piece of a bitmap, with a linear filter. `start` and
// `step` are in the bitmap's pixels. It may write up to three pixels more than asked.
void SampleSpan(const Bitmap& bitmap, PixelBox piece, Vec2 start, Vec2 step, int count,
                uint32_t* out);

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
