#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace redoubt {

// Width and height in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// A picture in memory: 0xAARRGGBB with the colours premultiplied, rows from the top. It is not
// changed once it has been drawn, because painters keep copies under its id.
class Bitmap {
 public:
  // `opaque` is a promise about the pixels that it will be given.
  explicit Bitmap(PixelSize size, bool opaque = false);

  static std::optional<Bitmap> FromPng(const std::string& path);

  // One of the `frames` pictures that lie side by side, filtered to a new size.
  Bitmap ResampledFrame(int frame, int frames, PixelSize size) const;
  void TurnGrey();

  uint64_t id() const { return id_; }
  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool opaque() const { return opaque_; }
  // A filter may read one pixel beyond the right and the bottom edge.
  uint32_t* row(int y) { return pixels_.data() + ptrdiff_t{y} * width(); }
  const uint32_t* row(int y) const { return pixels_.data() + ptrdiff_t{y} * width(); }

 private:
  uint64_t id_;
  PixelSize size_;
  bool opaque_;
  std::vector<uint32_t> pixels_;
};

// A colour as a bitmap holds it.
uint32_t PixelOf(Color color);

}  // namespace redoubt
