#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/painter.h"

namespace redoubt {

// Paints without a graphics card, filtered and with smooth edges. The work is in proportion to the
// pixels that show, however large a patch is. SDL's software renderer isn't used for this, as it
// turns pictures without filtering them and is slow at all but plain copies.
class SoftwarePainter : public Painter {
 public:
  // The target's rows follow each other without a gap. Its pixels' top bytes mean nothing.
  SoftwarePainter(uint32_t* pixels, PixelSize size);

  void Clear(Color color) override;
  void SetClip(PixelBox clip) override { clip_ = clip; }
  void Paint(const PixelPatch& patch) override;

  // The pixels of `clip` that the patch may touch.
  static PixelBox Reach(const PixelPatch& patch, PixelBox clip);
  // Whether the patch is filtered on its way, which costs several times a plain copy.
  static bool Filters(const PixelPatch& patch);

 private:
  uint32_t* PixelAt(int x, int y) const { return pixels_ + ptrdiff_t{y} * size_.width + x; }
  // These paint the part of the patch that lies in `box`.
  void Fill(Color tint, bool additive, PixelBox box);
  void PaintPixelForPixel(const PixelPatch& patch, PixelBox box);
  void PaintFiltered(const PixelPatch& patch, PixelBox box);

  uint32_t* pixels_;
  PixelSize size_;
  PixelBox clip_;
  std::vector<uint32_t> line_;  // One row of a patch, on its way to the target.
};

}  // namespace redoubt
