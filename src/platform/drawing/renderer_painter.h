#pragma once

#include <SDL.h>

#include "platform/drawing/painter.h"
#include "platform/drawing/texture_cache.h"

namespace redoubt {

inline SDL_Rect ToSdl(PixelBox box) { return {box.left, box.top, box.width(), box.height()}; }

// What the two painters share. The renderer must outlive them.
class RendererPainter : public Painter {
 public:
  void Clear(Color color) override;
  void SetClip(PixelBox clip) override;

 protected:
  RendererPainter(SDL_Renderer* renderer, TextureCache::Alpha alpha)
      : renderer_(renderer), textures_(renderer, alpha) {}

  SDL_Renderer* renderer_;
  TextureCache textures_;
  PixelBox clip_;
};

// Paints with the graphics card: every patch is two triangles.
class GpuPainter : public RendererPainter {
 public:
  explicit GpuPainter(SDL_Renderer* renderer)
      : RendererPainter(renderer, TextureCache::Alpha::Premultiplied) {}

  // Whether the renderer blends premultiplied colours, as this painter needs.
  static bool Suits(SDL_Renderer* renderer);

  void Paint(const Patch& patch) override;
};

// Paints with SDL's software renderer, which is quick at plain copies. It is slow at the rest, and
// turns pictures without filtering them, so that goes straight to its surface.
class SoftwarePainter : public RendererPainter {
 public:
  SoftwarePainter(SDL_Renderer* renderer, SDL_Surface* surface)
      : RendererPainter(renderer, TextureCache::Alpha::Straight), surface_(surface) {}

  void Paint(const Patch& patch) override;

 private:
  SDL_Surface* surface_;
};

}  // namespace redoubt
