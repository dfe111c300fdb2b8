#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/bitmap.h"

namespace redoubt {

// A bitmap with its runs of equal pixels folded up. Flat drawings shrink to a fraction, and come
// back as fast as memory can be filled.
class PackedBitmap {
 public:
  explicit PackedBitmap(const Bitmap& bitmap);

  Bitmap Unpacked() const;

 private:
  // So many of the kept pixels, and then the last of them so many times more.
  struct Run {
    uint16_t kept = 0;
    uint16_t repeats = 0;
  };

  PixelSize size_;
  bool opaque_;
  std::vector<Run> runs_;
  std::vector<uint32_t> kept_;
};

}  // namespace redoubt
