/*
 * Uploads bitmaps to SDL textures on first use and finds them again by the bitmap's id, so changed
 * pixels need a new id to show. NextFrame counts the frames and drops textures that have gone
 * unused.
 */
#include "platform/drawing/texture_cache.h"

#include <algorithm>
#include <vector>

namespace redoubt {
namespace {

constexpr int kFramesKept = 300;

}  // namespace

SDL_Texture* TextureCache::Get(const Bitmap& bitmap) {
  const auto [place, is_new] = entries_.try_emplace(bitmap.id());
  Entry& entry = place->second;
  // A failed upload is kept as null too, and isn't tried again until the entry is dropped.
  if (is_new) entry.texture.reset(Upload(bitmap));
  entry.lastUsed = frame_;
  return entry.texture.get();
}

void TextureCache::NextFrame() {
  // With a sweep only every 300 frames, a texture goes 301 to 600 frames after its last use.
  if (++frame_ % kFramesKept != 0) return;
  std::erase_if(entries_,
                [this](const auto& entry) { return frame_ - entry.second.lastUsed > kFramesKept; });
}

SDL_Texture* TextureCache::Upload(const Bitmap& bitmap) const {
  const auto format = bitmap.opaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING,
                                           bitmap.width(), bitmap.height());
  if (!texture) return nullptr;
  const uint32_t* pixels = bitmap.row(0);
  std::vector<uint32_t> straight;
  // SDL's blend mode multiplies colours by alpha itself, so premultiplied ones would be darkened
  // twice.
  if (alpha_ == Alpha::Straight && !bitmap.opaque()) {
    straight.assign(pixels, bitmap.row(bitmap.height()));
    std::ranges::transform(straight, straight.begin(), Straightened);
    pixels = straight.data();
  }
  SDL_UpdateTexture(texture, nullptr, pixels, bitmap.width() * 4);
  SDL_SetTextureBlendMode(texture, bitmap.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace redoubt
