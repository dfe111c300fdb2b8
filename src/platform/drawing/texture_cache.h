#pragma once

#include <SDL.h>

#include <unordered_map>

#include "platform/drawing/bitmap.h"
#include "platform/sdl_handle.h"

namespace redoubt {

// A renderer's copies of the bitmaps that were drawn lately.
class TextureCache {
 public:
  enum class Alpha { Premultiplied, Straight };

  TextureCache(SDL_Renderer* renderer, Alpha alpha) : renderer_(renderer), alpha_(alpha) {}

  // None when the renderer can't hold it.
  SDL_Texture* Get(const Bitmap& bitmap);
  void NextFrame();

 private:
  struct Entry {
    SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
    int64_t lastUsed = 0;
  };

  SDL_Texture* Upload(const Bitmap& bitmap) const;

  SDL_Renderer* renderer_;
  Alpha alpha_;
  int64_t frame_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace redoubt
