/*
 * Folds a bitmap into runs, each some kept pixels followed by repeats of the last one, and unfolds
 * them by copying and filling in the same order.
 */
#include "platform/drawing/packed_bitmap.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace redoubt {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : size_(bitmap.size()), opaque_(bitmap.opaque()) {
  constexpr uint16_t kLongest = std::numeric_limits<uint16_t>::max();
  Run run;
  for (const uint32_t pixel : std::span(bitmap.row(0), bitmap.row(bitmap.height()))) {
    if (run.kept > 0 && pixel == kept_.back() && run.repeats < kLongest) {
      ++run.repeats;
      continue;
    }
    // A run closes when a new pixel follows its repeats or a count is full. Pixels A B B B C
    // become runs {2, 2} and {1, 0} over kept A B C.
    if (run.repeats > 0 || run.kept == kLongest) runs_.push_back(std::exchange(run, {}));
    ++run.kept;
    kept_.push_back(pixel);
  }
  runs_.push_back(run);
  runs_.shrink_to_fit();
  kept_.shrink_to_fit();
}

Bitmap PackedBitmap::Unpacked() const {
  Bitmap bitmap(size_, opaque_);
  const uint32_t* from = kept_.data();
  uint32_t* to = bitmap.row(0);
  for (const Run run : runs_) {
    to = std::copy_n(from, run.kept, to);
    from += run.kept;
    to = std::fill_n(to, run.repeats, from[-1]);
  }
  return bitmap;
}

}  // namespace redoubt
