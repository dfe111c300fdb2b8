#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/widgets/text_layout.h"

namespace redoubt {

enum class Align { Left, Centre, Right };

constexpr auto NamesOf(Align) {
  return std::to_array<std::string_view>({"left", "centre", "right"});
}

// Outlined words in their object's box, centred from top to bottom. They wrap and shrink to fit,
// and are always upright.
class Text final : public Graphic {
 public:
  std::string text;
  float size = 64;
  float minSize = 28;
  bool wrap = false;
  Align align = Align::Centre;
  float outline = 0;
  Color outlineColor{0.114F, 0.106F, 0.165F, 1};

  // The face of every text, which follows the player's language.
  static void SetFace(FontFace face);

  const TextLayout& layout() const;
  // What the letters cover in the object's own frame.
  Rect Bounds() const;
  void Draw(const Brush& brush) const override;

 private:
  float LeftEnd(float width) const;

  mutable std::optional<TextLayout::Request> request_;
  mutable TextLayout layout_;
};

}  // namespace redoubt
