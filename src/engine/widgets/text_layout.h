#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/canvas.h"

namespace redoubt {

// A text broken into lines, at the size at which it fits a box.
struct TextLayout {
  static constexpr float kLineSpacing = 1.2F;  // In ems.

  struct Line {
    std::string text;
    float width = 0;
  };

  struct Request {
    std::string text;
    FontFace face = FontFace::Simplified;
    Vec2 box;
    float size = 0;
    float minSize = 0;
    bool wrap = false;

    bool operator==(const Request&) const = default;
  };

  // Shrinks from `size` to `minSize`. Lines break at line feeds and, with `wrap`, at spaces and
  // between Chinese and Japanese characters.
  static TextLayout Fit(const Request& request, Canvas& canvas);

  Vec2 Extent() const;

  std::vector<Line> lines;
  float size = 0;
  bool fits = true;
};

}  // namespace redoubt
