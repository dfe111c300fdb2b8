#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/canvas.h"
#include "platform/drawing/bitmap.h"
#include "platform/files/data_folder.h"

namespace redoubt {

// How much of each pixel a line's letters cover, from 0 to 255, rows from the top.
struct InkMask {
  PixelSize size;
  Vec2 origin;  // The left end of the baseline.
  std::vector<uint8_t> ink;
};

// The game's typefaces, each opened when it is first needed.
class Fonts {
 public:
  explicit Fonts(DataFolder folder);
  ~Fonts();

  // The width of a line at size 1.
  float Width(std::string_view text, FontFace face);
  bool HasGlyph(char32_t character, FontFace face);
  // The line with an em of `size` pixels, and `margin` empty pixels around its ink.
  std::optional<InkMask> Render(std::string_view text, FontFace face, float size, int margin);

 private:
  struct Face;

  // None when its file can't be read.
  Face* Open(FontFace face);

  DataFolder folder_;
  std::array<std::unique_ptr<Face>, 4> faces_;
};

}  // namespace redoubt
