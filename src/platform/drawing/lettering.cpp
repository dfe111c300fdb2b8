#include "platform/drawing/lettering.h"

#include <algorithm>
#include <vector>

#include "platform/drawing/lanes.h"
#include "platform/drawing/spans.h"

namespace redoubt {
namespace {

constexpr int kFull = 255;

// Lays one shifted copy of the ink over `grown`, every inked pixel raised or lowered by `strength`.
void Stamp(const uint8_t* ink, size_t count, int strength, uint8_t* grown) {
  // Fainter ink says little about where a letter's edge is.
  constexpr uint8_t kFaint = 24;
  const Bytes raise = Bytes{} + static_cast<uint8_t>(std::clamp(strength, 0, kFull));
  const Bytes lower = Bytes{} + static_cast<uint8_t>(std::clamp(-strength, 0, kFull));
  for (size_t i = 0; i < count; i += sizeof(Bytes)) {
    const auto amount = Load<Bytes>(ink + i);
    const Bytes changed = SaturatedSum(amount > lower ? amount : lower, raise) - lower;
    const Bytes stamped = changed & As<Bytes>(amount >= kFaint);
    const auto old = Load<Bytes>(grown + i);
    Store(grown + i, stamped > old ? stamped : old);
  }
}

// The ink, grown by `radius` pixels: it is stamped at every shift within a circle. The mask's empty
// margin keeps one row's ink from reaching the next.
std::vector<uint8_t> Grown(const InkMask& mask, float radius) {
  const int width = mask.size.width;
  const int reach = OutlineMargin(radius) - 1;
  const int first = reach * width + reach;
  const size_t count = mask.ink.size() - 2 * static_cast<size_t>(first);
  std::vector<uint8_t> ink = mask.ink;
  ink.resize(ink.size() + sizeof(Bytes));
  std::vector<uint8_t> grown = ink;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float inside = radius - Length({static_cast<float>(x), static_cast<float>(y)});
      if (inside <= -1) continue;
      Stamp(&ink[first], count, static_cast<int>(inside * kFull), &grown[first + y * width + x]);
    }
  }
  grown.resize(mask.ink.size());
  return grown;
}

}  // namespace

int OutlineMargin(float outline) { return static_cast<int>(std::ceil(outline)) + 1; }

Bitmap PaintLetters(const InkMask& mask, Color color, float outline, Color outline_color) {
  const std::vector<uint8_t> grown = outline > 0 ? Grown(mask, outline) : mask.ink;
  const uint32_t letter = PixelOf(color);
  const uint32_t rim = PixelOf(outline_color);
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
