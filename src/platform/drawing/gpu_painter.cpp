/*
 * Turns each patch into one SDL geometry call of a textured or plain quad, with a soft rim where
 * its edges cut through pixels. Paint gets the bitmap's texture from a cache keyed by id, works
 * out which part of it to sample, and folds tint, opacity and additive mode into the vertex
 * colours, so one blend mode serves every patch. Clear also counts the frames by which the cache
 * ages, so it has to run once per frame.
 */
#include "platform/drawing/gpu_painter.h"

#include <algorithm>
#include <array>

namespace redoubt {
namespace {

constexpr int kFramesKept = 300;
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// Two triangles between the inner corners, 0 to 3; then two for each side of the rim.
constexpr std::array kTriangles{0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6,
                                1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
constexpr size_t kInnerIndexes = 6;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(channel * 255)); }

// The result is source + target * (1 - source alpha): a half-opaque white of 128 over 100 gives
// about 178.
SDL_BlendMode PremultipliedBlending() {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return mode;
}

// The patch's piece, as fractions of its bitmap. A stretched piece ends at the middle of its last
// pixels, so that the filter takes nothing from the pieces beside it.
Rect TextureWindow(const PixelPatch& patch) {
  const PixelBox& box = patch.source;
  // In texels, nearing half of one as the stretch grows: 10 pixels drawn 40 wide give 0.5 - 0.5 *
  // 10 / 40 = 0.375. At natural size or smaller it is 0, and the whole piece is used.
  const auto inset = [](int pixels, Vec2 edge) {
    return std::max(0.5F - 0.5F * static_cast<float>(pixels) / Length(edge), 0.0F);
  };
  const Vec2 margin{inset(box.width(), patch.across), inset(box.height(), patch.down)};
  const auto fraction = [&patch](int x, int y, Vec2 shift) {
    return Vec2{(static_cast<float>(x) + shift.x) / static_cast<float>(patch.bitmap->width()),
                (static_cast<float>(y) + shift.y) / static_cast<float>(patch.bitmap->height())};
  };
  return {fraction(box.left, box.top, margin), fraction(box.right, box.bottom, -margin)};
}

// A premultiplied colour without alpha hides nothing: it is added.
SDL_Color VertexColor(const PixelPatch& patch, float coverage) {
  const Color tint = patch.tint.Faded(coverage);
  return {ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a),
          ToByte(patch.additive ? 0 : tint.a)};
}

}  // namespace

void GpuPainter::Clear(Color color) {
  // The sweep runs at every 300th frame, so an unused texture lasts between 301 and 600 frames:
  // last used in frame 299 it goes at 600, last used in frame 300 it stays until 900.
  if (++frame_ % kFramesKept == 0) {
    std::erase_if(textures_, [this](const auto& entry) {
      return frame_ - entry.second.lastUsed > kFramesKept;
    });
  }
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 0xFF);
  SDL_RenderClear(renderer_);
}

void GpuPainter::SetClip(PixelBox clip) {
  const SDL_Rect rect{clip.left, clip.top, clip.width(), clip.height()};
  SDL_RenderSetClipRect(renderer_, &rect);
}

bool GpuPainter::Suits(SDL_Renderer* renderer) {
  return SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0;
}

void GpuPainter::Paint(const PixelPatch& patch) {
  SDL_Texture* texture = nullptr;
  Rect window;
  if (patch.bitmap) {
    texture = TextureOf(*patch.bitmap);
    if (!texture) return;
    window = TextureWindow(patch);
  } else {
    // Without a texture SDL blends geometry by the renderer's own mode; with one, by the mode set
    // in TextureOf.
    SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending());
  }

  // An edge that cuts through pixels fades out over one, in a rim around the patch.
  const bool has_rim = !patch.IsOnWholePixels();
  const Vec2 size{Length(patch.across), Length(patch.down)};
  // Half a pixel as a fraction of each edge. On an edge of 10 pixels it is 0.05, so the colour is
  // full from 0.5 to 9.5 and gone at -0.5 and 10.5.
  const Vec2 half_rim = has_rim ? Vec2{0.5F / size.x, 0.5F / size.y} : Vec2();
  // A patch thinner than a pixel is painted fainter instead: 0.25 wide, it gets a quarter of its
  // opacity.
  const SDL_Color color = VertexColor(patch, std::min(size.x, 1.0F) * std::min(size.y, 1.0F));
  const auto vertex = [&](Vec2 part, Vec2 texel_part, SDL_Color shade) {
    const Vec2 place = patch.origin + patch.across * part.x + patch.down * part.y;
    const Vec2 texel = window.min + Scaled(window.size(), texel_part);
    return SDL_Vertex{{place.x, place.y}, shade, {texel.x, texel.y}};
  };
  std::array<SDL_Vertex, 2 * kCorners.size()> vertices;
  for (size_t i = 0; i < kCorners.size(); ++i) {
    const Vec2 corner = kCorners[i];
    const Vec2 inward = Vec2{1, 1} - corner * 2;
    // The cap of 0.5 makes the inner corners meet in the middle of a thin patch, where they would
    // otherwise cross over.
    const Vec2 inner =
        corner + Scaled(inward, {std::min(half_rim.x, 0.5F), std::min(half_rim.y, 0.5F)});
    vertices[i] = vertex(inner, inner, color);
    // The outer corners have zero in all four channels, as premultiplied colours must fade along
    // with their alpha.
    vertices[i + kCorners.size()] = vertex(corner - Scaled(inward, half_rim), corner, {});
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), kTriangles.data(),
                     has_rim ? kTriangles.size() : kInnerIndexes);
}

SDL_Texture* GpuPainter::TextureOf(const Bitmap& bitmap) {
  auto& [handle, last_used] = textures_[bitmap.id()];
  last_used = frame_;
  if (handle) return handle.get();
  handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 bitmap.width(), bitmap.height()));
  // The empty entry stays in the map, so the next Paint of this bitmap tries again.
  if (!handle) return nullptr;
  SDL_UpdateTexture(handle.get(), nullptr, bitmap.row(0), bitmap.width() * 4);
  SDL_SetTextureBlendMode(handle.get(), PremultipliedBlending());
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return handle.get();
}

}  // namespace redoubt
