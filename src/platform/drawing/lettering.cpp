#include "platform/drawing/lettering.h"

#include <algorithm>
#include <vector>

#include "platform/drawing/spans.h"

namespace redoubt {
namespace {

constexpr int kFull = 255;

// The ink, grown by `radius` pixels: a round brush is pressed on every pixel of the letters' edges.
std::vector<uint8_t> Grown(const InkMask& mask, float radius) {
  struct Bristle {
    int offset;
    int strength;  // To be added to the ink under the middle of the brush.
  };
  const int width = mask.size.width;
  const int reach = OutlineMargin(radius);
  std::vector<Bristle> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float inside = radius - Length({static_cast<float>(x), static_cast<float>(y)});
      if (inside > -1) brush.push_back({y * width + x, static_cast<int>(inside * kFull)});
    }
  }

  // Fainter ink says little about where the edge is.
  constexpr int kFaint = 24;
  std::vector<uint8_t> grown = mask.ink;
  for (size_t i = 0; i < mask.ink.size(); ++i) {
    const uint8_t* ink = &mask.ink[i];
    if (*ink < kFaint || (ink[-1] & ink[1] & ink[-width] & ink[width]) == kFull) continue;
    const int amount = *ink;
    uint8_t* middle = &grown[i];
    for (const auto [offset, strength] : brush) {
      middle[offset] =
          static_cast<uint8_t>(std::max<int>(middle[offset], std::min(amount + strength, kFull)));
    }
  }
  return grown;
}

uint32_t ToPixel(Color color) {
  const auto channel = [&color](float value, int shift) {
    return static_cast<uint32_t>(std::lround(value * color.a * kFull)) << shift;
  };
  return channel(1, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
}

}  // namespace

int OutlineMargin(float outline) { return static_cast<int>(std::ceil(outline)) + 1; }

Bitmap PaintLetters(const InkMask& mask, Color color, float outline, Color outline_color) {
  const std::vector<uint8_t> grown = outline > 0 ? Grown(mask, outline) : mask.ink;
  const uint32_t letter = ToPixel(color);
  const uint32_t rim = ToPixel(outline_color);
  Bitmap bitmap(mask.size);
  uint32_t* pixels = bitmap.row(0);
  for (size_t i = 0; i < grown.size(); ++i) {
    if (grown[i] == 0) continue;
    const float ink = static_cast<float>(mask.ink[i]) / kFull;
    pixels[i] = Dimmed(letter, ink) + Dimmed(rim, static_cast<float>(grown[i]) / kFull - ink);
  }
  return bitmap;
}

}  // namespace redoubt
