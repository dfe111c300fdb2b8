#pragma once

#include <cstdint>

#include "platform/drawing/painter.h"

namespace redoubt {

// Rows of 0x00RRGGBB pixels, and the part of them that may be painted.
struct RasterTarget {
  uint32_t* pixels = nullptr;
  ptrdiff_t stride = 0;
  PixelBox clip;
};

// Whether each pixel of the patch's piece lands on one pixel of the window, mirrored or not.
bool IsPixelForPixel(const Patch& patch);

// Paints any patch without a graphics card, filtered and with smooth edges. The work is in
// proportion to the pixels that show, however large the patch is.
void Rasterise(const Patch& patch, const RasterTarget& target);

}  // namespace redoubt
