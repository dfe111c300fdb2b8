#pragma once

#include "engine/core/math.h"
#include "platform/drawing/bitmap.h"

namespace redoubt {

// Whole pixels from the top left corner; `right` and `bottom` lie just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }

  bool operator==(const PixelBox&) const = default;
};

// A piece of a bitmap, or a plain colour, on a parallelogram of window pixels (y down).
struct PixelPatch {
  const Bitmap* bitmap = nullptr;  // None: filled with `tint`.
  PixelBox source{};
  Vec2 origin{};  // Where the piece's top left corner goes.
  Vec2 across{};  // From there to its top right corner.
  Vec2 down{};    // From there to its bottom left corner.
  Color tint{};
  bool additive = false;

  bool IsUpright() const { return across.y == 0 && down.x == 0; }
  // Upright, with its edges between pixels.
  bool IsOnWholePixels() const {
    const auto whole = [](Vec2 v) { return v == Vec2{std::floor(v.x), std::floor(v.y)}; };
    return IsUpright() && whole(origin) && whole(across + down);
  }
  Rect Bounds() const {
    const Vec2 size{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    return Rect::Around(origin + (across + down) / 2, size);
  }
};

// Puts patches on a display.
class Painter {
 public:
  virtual ~Painter() = default;

  // Begins a frame by filling all of it.
  virtual void Clear(Color color) = 0;
  virtual void SetClip(PixelBox clip) = 0;
  virtual void Paint(const PixelPatch& patch) = 0;
};

// What a canvas draws on: a window, or a picture in memory.
class Display {
 public:
  virtual ~Display() = default;

  virtual Vec2 Pixels() const = 0;
  // The painter is good for one frame.
  virtual Painter& BeginFrame() = 0;
  virtual void Present() = 0;
};

}  // namespace redoubt
