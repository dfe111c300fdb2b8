#include "platform/drawing/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "platform/sdl_handle.h"

namespace redoubt {
namespace {

constexpr std::array kFiles{"Fonts/simplified.otf", "Fonts/traditional.otf", "Fonts/japanese.otf",
                            "Fonts/korean.otf"};
// Lines are measured this large, where rounding to pixels doesn't matter.
constexpr int kMeasuringSize = 1000;
constexpr size_t kMostWidthsKept = 8192;
// SDL_ttf takes whole points; at a quarter of the usual 72 dots per inch those are quarter pixels.
constexpr int kPointsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;
// Small letters are drawn this much too wide and then squeezed, which spaces them evenly.
constexpr int kSqueeze = 3;
constexpr int kLargestSqueezed = 64;

using Font = SdlHandle<TTF_Font, TTF_CloseFont>;

// Keeps SDL_ttf running for as long as it lives.
struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  FontLibrary(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

// The font reads from `file` for as long as it lives.
Font OpenFont(const std::string& file) {
  if (file.empty()) return nullptr;
  SDL_RWops* reader = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Font font(TTF_OpenFontRW(reader, SDL_TRUE, kMeasuringSize));
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// The rows of a shaded surface, whose palette indices are the coverage, that hold any ink.
std::optional<InkMask> InkOf(const SDL_Surface& surface, int baseline, int squeeze, int margin) {
  const auto row = [&surface](int y) {
    return static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch;
  };
  const auto blank = [&](int y) { return std::count(row(y), row(y) + surface.w, 0) == surface.w; };
  int top = 0;
  int bottom = surface.h;
  while (top < bottom && blank(top)) ++top;
  while (top < bottom && blank(bottom - 1)) --bottom;
  if (top == bottom) return std::nullopt;

  const int width = (surface.w + squeeze - 1) / squeeze;
  InkMask mask{{width + 2 * margin, bottom - top + 2 * margin},
               {static_cast<float>(margin), static_cast<float>(baseline - top + margin)},
               {}};
  mask.ink.resize(static_cast<size_t>(mask.size.width) * mask.size.height);
  for (int y = top; y < bottom; ++y) {
    const uint8_t* from = row(y);
    uint8_t* to = &mask.ink[static_cast<size_t>(y - top + margin) * mask.size.width + margin];
    for (int x = 0; x < surface.w; x += squeeze) {
      int sum = 0;
      for (int i = x; i < std::min(x + squeeze, surface.w); ++i) sum += from[i];
      *to++ = static_cast<uint8_t>(sum / squeeze);
    }
  }
  return mask;
}

}  // namespace

// A font forgets its letters when its size changes, so measuring has one to itself.
struct Fonts::Face {
  FontLibrary library;
  std::string file;
  Font measuring;
  Font drawing;
  int points = 0;
  std::map<std::string, float, std::less<>> widths;
};

Fonts::Fonts(DataFolder folder) : folder_(std::move(folder)) {}

Fonts::~Fonts() = default;

float Fonts::Width(std::string_view text, FontFace face) {
  Face* font = text.empty() ? nullptr : Open(face);
  if (!font) return 0;
  if (const auto known = font->widths.find(text); known != font->widths.end()) return known->second;
  if (font->widths.size() >= kMostWidthsKept) font->widths.clear();
  const std::string line(text);
  int width = 0;
  TTF_SizeUTF8(font->measuring.get(), line.c_str(), &width, nullptr);
  return font->widths[line] = static_cast<float>(width) / kMeasuringSize;
}

bool Fonts::HasGlyph(char32_t character, FontFace face) {
  const Face* font = Open(face);
  return font && TTF_GlyphIsProvided32(font->measuring.get(), character) != 0;
}

std::optional<InkMask> Fonts::Render(std::string_view text, FontFace face, float size, int margin) {
  Face* font = Open(face);
  if (!font) return std::nullopt;
  const auto points = static_cast<int>(std::lround(size * kPointsPerPixel));
  const int squeeze = points <= kLargestSqueezed * kPointsPerPixel ? kSqueeze : 1;
  if (std::exchange(font->points, points) != points) {
    TTF_SetFontSizeDPI(font->drawing.get(), points, kDotsPerInch * squeeze, kDotsPerInch);
  }
  const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderUTF8_Shaded(
      font->drawing.get(), std::string(text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return std::nullopt;
  return InkOf(*surface, TTF_FontAscent(font->drawing.get()), squeeze, margin);
}

Fonts::Face* Fonts::Open(FontFace face) {
  const auto index = static_cast<size_t>(face);
  std::unique_ptr<Face>& font = faces_[index];
  if (!font) {
    font = std::make_unique<Face>();
    font->file = folder_.Read(kFiles[index]).value_or("");
    font->measuring = OpenFont(font->file);
    if (font->measuring) font->drawing = OpenFont(font->file);
    if (!font->drawing) Log::Error("can't read ", kFiles[index]);
  }
  return font->drawing ? font.get() : nullptr;
}

}  // namespace redoubt
