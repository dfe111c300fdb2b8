#include "platform/drawing/sdl_canvas.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr Color kBarColor{0x1D / 255.0F, 0x1B / 255.0F, 0x2A / 255.0F};
constexpr Rect kWholeFrame{{0, 0}, {1, 1}};
constexpr float kFaintest = 1 / 255.0F;
// In pixels: a length below this is a rounding error.
constexpr float kHair = 0.02F;
// Text with an em outside this range of pixels is not drawn.
constexpr float kSmallestText = 2;
constexpr float kLargestText = 1000;

// The nearest pixel edge. The tipping point is off the half, where a grid's lines often fall and
// rounding errors would send two tiles that share an edge different ways.
float Snapped(float place) { return std::floor(place + 0.5137F); }
Vec2 Snapped(Vec2 point) { return {Snapped(point.x), Snapped(point.y)}; }

Vec2 ToVec(PixelSize size) {
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

PixelBox ToBox(Rect rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.max.x),
          static_cast<int>(rect.max.y)};
}

Color Clamped(Color color) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0F) : 0; };
  return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

// Moves an upright patch's edges to whole pixels, so that it meets its neighbours without a seam.
// Along a side that would vanish, it stays as it is.
void SnapEdges(PixelPatch& patch) {
  if (!patch.IsUpright()) return;
  const auto snap = [](float& start, float& length) {
    if (std::abs(length) < 1 && Snapped(start + length) == Snapped(start)) return;
    length = Snapped(start + length) - Snapped(start);
    start = Snapped(start);
  };
  snap(patch.origin.x, patch.across.x);
  snap(patch.origin.y, patch.down.y);
}

// Gives an upright patch exactly this size, on whole pixels around the same middle.
void SnapToSize(PixelPatch& patch, Vec2 size) {
  const Vec2 middle = patch.origin + (patch.across + patch.down) / 2;
  const Vec2 corner = Snapped(middle - size / 2);
  patch.across.x = std::copysign(size.x, patch.across.x);
  patch.down.y = std::copysign(size.y, patch.down.y);
  patch.origin = corner - Vec2{std::min(patch.across.x, 0.0F), std::min(patch.down.y, 0.0F)};
}

// The pixels from one fraction of a side to another; at least one.
std::pair<int, int> PixelRange(float from, float to, int side) {
  const auto edge = [side](float part) {
    return static_cast<int>(Snapped(std::clamp(part, 0.0F, 1.0F) * static_cast<float>(side)));
  };
  const int first = std::min(edge(from), side - 1);
  return {first, std::max(edge(to), first + 1)};
}

}  // namespace

SdlCanvas::SdlCanvas(Display& display, const DataFolder& folder, Threading threading)
    : display_(display), threading_(threading), sprites_(folder, threading), fonts_(folder) {}

void SdlCanvas::Expect(std::span<const Sprite> sprites) {
  expected_ = sprites;
  sprites_.Expect(sprites);
}

void SdlCanvas::BeginFrame() {
  painter_ = &display_.BeginFrame();
  viewport_ = Viewport(display_.Pixels());
  sprites_.BeginFrame(viewport_.pixelsPerUnit);
  texts_.BeginFrame();
  painter_->Clear(kBarColor);
  SetClip(std::nullopt);
}

void SdlCanvas::SetClip(std::optional<Rect> clip) {
  const Vec2 half = viewport_.size / 2;
  const auto to_pixels = [&](float x, float y) {
    return Snapped(
        viewport_.ToPixels({std::clamp(x, -half.x, half.x), std::clamp(y, -half.y, half.y)}));
  };
  const Rect area = clip.value_or(Rect{-half, half});
  clip_ = {to_pixels(area.min.x, area.max.y), to_pixels(area.max.x, area.min.y)};
  painter_->SetClip(ToBox(clip_));
}

void SdlCanvas::Draw(const Quad& quad) {
  const float scale = viewport_.pixelsPerUnit;
  PixelPatch patch{.origin = viewport_.ToPixels(quad.origin + quad.up),
                   .across = Vec2{quad.across.x, -quad.across.y} * scale,
                   .down = Vec2{-quad.up.x, quad.up.y} * scale,
                   .tint = Clamped(quad.tint),
                   .additive = quad.additive};
  if (std::abs(patch.across.y) < kHair && std::abs(patch.down.x) < kHair) {
    patch.across.y = patch.down.x = 0;
  }
  if (!Shows(patch)) return;

  if (!quad.sprite) {
    SnapEdges(patch);
    painter_->Paint(patch);
  } else if (quad.source == kWholeFrame) {
    DrawWhole(quad, patch);
  } else {
    DrawPiece(quad, patch);
  }
}

void SdlCanvas::DrawWhole(const Quad& quad, PixelPatch patch) {
  const Vec2 size{Length(patch.across), Length(patch.down)};
  const Vec2 unscaled = quad.sprite->size * viewport_.pixelsPerUnit;
  const bool is_unscaled = Distance(size, unscaled) < 5 * kHair;
  const Vec2 natural = ToVec(sprites_.NaturalSize(*quad.sprite));
  patch.bitmap = sprites_.Get(*quad.sprite, quad.frame, is_unscaled ? natural : size, quad.grey);
  if (!patch.bitmap) return;
  patch.source = {0, 0, patch.bitmap->width(), patch.bitmap->height()};

  // What is stretched, or opaque to its edges, may have neighbours to meet. What is merely scaled
  // stays between the pixels, so that it grows smoothly.
  const Vec2 bitmap_size = ToVec(patch.bitmap->size());
  const bool stretched = std::abs(size.x * unscaled.y / (size.y * unscaled.x) - 1) > 0.25F;
  const Vec2 excess = bitmap_size - size;
  const bool fits = std::min(excess.x, excess.y) > -kHair && std::max(excess.x, excess.y) < 1;
  if (patch.IsUpright() && is_unscaled && fits) {
    SnapToSize(patch, bitmap_size);
  } else if (is_unscaled || stretched || patch.bitmap->opaque()) {
    SnapEdges(patch);
  }
  painter_->Paint(patch);
}

void SdlCanvas::DrawPiece(const Quad& quad, PixelPatch patch) {
  const Vec2 part = quad.source.size();
  if (part.x <= 0 || part.y <= 0) return;
  // The nine pieces of a sprite with borders all come from one bitmap, so that they match.
  const Vec2 whole = quad.sprite->border == Rect{}
                         ? Vec2{Length(patch.across) / part.x, Length(patch.down) / part.y}
                         : ToVec(sprites_.NaturalSize(*quad.sprite));
  patch.bitmap = sprites_.Get(*quad.sprite, quad.frame, whole, quad.grey);
  if (!patch.bitmap) return;
  const auto [left, right] =
      PixelRange(quad.source.min.x, quad.source.max.x, patch.bitmap->width());
  const auto [top, bottom] =
      PixelRange(1 - quad.source.max.y, 1 - quad.source.min.y, patch.bitmap->height());
  patch.source = {left, top, right, bottom};
  SnapEdges(patch);
  painter_->Paint(patch);
}

void SdlCanvas::Draw(const TextLine& line) {
  const float size = TextCache::Quantised(line.size * viewport_.pixelsPerUnit);
  if (line.text.empty() || !(size >= kSmallestText && size <= kLargestText)) return;
  const Vec2 origin = viewport_.ToPixels(line.origin);
  const float width = fonts_.Width(line.text, line.face) * size;
  const Color opacity = Clamped(kWhite.Faded(line.color.a));
  if (!Shows({.origin = origin - Vec2{size, 2 * size},
              .across = {width + 2 * size, 0},
              .down = {0, 3 * size},
              .tint = opacity})) {
    return;
  }

  // Without threads, frames are drawn now and then for a picture, and each must be sharp.
  const TextCache::Rendition& text = texts_.Get(line, size, threading_ == Threading::None);
  if (!text.bitmap) return;
  const float scale = size / text.size;
  const Vec2 corner = origin - text.origin * scale;
  const Vec2 extent = ToVec(text.bitmap->size()) * scale;
  painter_->Paint({.bitmap = &*text.bitmap,
                   .source = {0, 0, text.bitmap->width(), text.bitmap->height()},
                   .origin = size == text.size ? Snapped(corner) : corner,
                   .across = {extent.x, 0},
                   .down = {0, extent.y},
                   .tint = opacity});
}

void SdlCanvas::EndFrame() {
  painter_ = nullptr;
  display_.Present();
}

float SdlCanvas::TextWidth(std::string_view text, FontFace face) {
  return fonts_.Width(text, face);
}

bool SdlCanvas::HasGlyph(char32_t character, FontFace face) {
  return fonts_.HasGlyph(character, face);
}

bool SdlCanvas::Shows(const PixelPatch& patch) const {
  const Rect bounds = patch.Bounds();
  const float area = std::abs(patch.across.x * patch.down.y - patch.across.y * patch.down.x);
  return patch.tint.a >= kFaintest && area > kHair && std::isfinite(area) && clip_.size().x > 0 &&
         clip_.size().y > 0 && bounds.Overlaps(clip_);
}

}  // namespace redoubt
