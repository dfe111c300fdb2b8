/*
 * Finds the largest tried size at which a text fits its box. Fit breaks the text into lines anew
 * at each size, since a smaller size lets more words onto a line, and measures the result with
 * Extent. The lines come from a greedy walk over the pieces that WordLength finds between
 * permitted breaks.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"

namespace redoubt {
namespace {

// Chinese and Japanese put no spaces between words; Korean does.
bool IsUnspaced(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" !%),.:;?»、。，．！？：；）」』・ーァィゥェォッャュョっゃゅょ";
  constexpr std::u32string_view kNeverLast = U"(«（「『";
  // The two prohibitions come before the general rule, so a full stop stays with the Chinese
  // character before it. A space can't begin a piece either: in a run of spaces, the break comes
  // after the last.
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return before == ' ' || before == '-' || IsUnspaced(before) || IsUnspaced(after);
}

// The length of the first piece of a text that must stay on one line.
size_t WordLength(std::string_view text) {
  std::string_view rest = text;
  for (char32_t before = TakeCharacter(rest); !rest.empty();) {
    // Taken before the next character is read, so it is the length in bytes up to the end of
    // `before`.
    const size_t length = text.size() - rest.size();
    const char32_t after = TakeCharacter(rest);
    if (MayBreakBetween(before, after)) return length;
    before = after;
  }
  return text.size();
}

std::vector<TextLayout::Line> BreakLines(const TextLayout::Request& request, float size, float room,
                                         Canvas& canvas) {
  const auto width = [&](std::string_view text) {
    // Trimmed, so that the space at which a line breaks doesn't count towards its width.
    return canvas.TextWidth(Trim(text), request.face) * size;
  };
  std::vector<TextLayout::Line> lines;
  for (std::string_view rest : Split(request.text, '\n')) {
    // Runs at least once, so an empty line of the text still yields a line and keeps its height.
    do {
      size_t length = request.wrap && !rest.empty() ? WordLength(rest) : rest.size();
      // The first piece is taken without measuring: a word wider than the room gets a line of its
      // own, which leaves it to Fit to shrink the text.
      while (length < rest.size()) {
        const size_t longer = length + WordLength(rest.substr(length));
        if (width(rest.substr(0, longer)) > room) break;
        length = longer;
      }
      lines.push_back({std::string(Trim(rest.substr(0, length))), width(rest.substr(0, length))});
      rest.remove_prefix(length);
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Fit(const Request& request, Canvas& canvas) {
  constexpr float kShrinkStep = 0.95F;
  // A side of zero or less sets no limit.
  const auto room = [](float side) { return side > 0 ? side : std::numeric_limits<float>::max(); };
  TextLayout layout;
  for (layout.size = request.size;;
       layout.size = std::max(layout.size * kShrinkStep, request.minSize)) {
    layout.lines = BreakLines(request, layout.size, room(request.box.x), canvas);
    const Vec2 extent = layout.Extent();
    layout.fits = extent.x <= room(request.box.x) && extent.y <= room(request.box.y);
    // Sizes go 64, 60.8, 57.76 and so on, down to exactly minSize, where the layout is returned
    // even if it doesn't fit. The floor of 1 ends the loop when minSize is 0.
    if (layout.fits || layout.size <= std::max(request.minSize, 1.0F)) return layout;
  }
}

Vec2 TextLayout::Extent() const {
  // The first line counts one em and the others the line spacing: 3 lines at size 50 are 50 * (1 +
  // 2.4) = 170 high.
  Vec2 extent{0, size * (1 + kLineSpacing * static_cast<float>(std::ssize(lines) - 1))};
  for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
  return extent;
}

}  // namespace redoubt
