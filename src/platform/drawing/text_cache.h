#pragma once

#include <compare>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/canvas.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/fonts.h"

namespace redoubt {

// The lines of text that were drawn lately, as bitmaps. A line that fades keeps its bitmap, and so
// does one that grows or shrinks, until it comes to rest.
class TextCache {
 public:
  struct Rendition {
    float size = 0;  // Of an em, in pixels.
    Vec2 origin{};   // The left end of the baseline, in the bitmap.
    std::optional<Bitmap> bitmap{};
    int64_t lastUsed = 0;
  };

  explicit TextCache(Fonts& fonts) : fonts_(fonts) {}

  // The nearest size that lines are made in.
  static float Quantised(float size);

  void BeginFrame();
  // The line at full opacity and at or near `size`, good until the next frame begins. With
  // `exact`, it is never one of another size.
  const Rendition& Get(const TextLine& line, float size, bool exact);

 private:
  // All that tells two lines apart, except size and opacity.
  struct Key {
    std::string text;
    FontFace face;
    uint32_t color;
    uint32_t outlineColor;
    int outline;  // In thousandths of an em.

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::list<Rendition> renditions;  // Where they stay, for the painter.
    int64_t lastAsked = -1;
    std::vector<float> sizesNow;     // Asked for in this frame,
    std::vector<float> sizesBefore;  // and in the one before.
  };

  Rendition Make(const TextLine& line, float size);

  Fonts& fonts_;
  int64_t frame_ = 0;
  std::map<Key, Entry> entries_;
};

}  // namespace redoubt
