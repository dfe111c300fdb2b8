#pragma once

#include <SDL.h>

#include <unordered_map>

#include "platform/drawing/painter.h"
#include "platform/sdl_handle.h"

namespace redoubt {

// Paints with the graphics card, in triangles. The renderer must outlive it.
class GpuPainter : public Painter {
 public:
  explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Whether the renderer blends premultiplied colours, as this painter needs.
  static bool Suits(SDL_Renderer* renderer);

  void Clear(Color color) override;
  void SetClip(PixelBox clip) override;
  void Paint(const PixelPatch& patch) override;

 private:
  // The card's copy of a bitmap that was drawn lately.
  struct Texture {
    SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
    int64_t lastUsed = 0;
  };

  // None when the card can't hold it.
  SDL_Texture* TextureOf(const Bitmap& bitmap);

  SDL_Renderer* renderer_;
  int64_t frame_ = 0;
  std::unordered_map<uint64_t, Texture> textures_;  // By the bitmap's id.
};

}  // namespace redoubt
