#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/drawing/renderer_painter.h"
#include "platform/sdl_handle.h"

namespace redoubt {

// A picture in memory under SDL's software renderer. It is made when the first frame begins, and
// needs no screen.
class OffscreenDisplay : public Display {
 public:
  explicit OffscreenDisplay(Vec2 pixels) { Resize(pixels); }

  // Takes effect with the next frame.
  void Resize(Vec2 pixels);
  // The last frame; none before the first.
  SDL_Surface* surface() const { return surface_.get(); }
  bool SavePng(const std::string& path) const;
  uint32_t PixelAt(int x, int y) const;

  Vec2 Pixels() const override;
  Painter& BeginFrame() override;
  void Present() override { SDL_RenderFlush(renderer_.get()); }

 private:
  PixelSize size_;
  SdlHandle<SDL_Surface, SDL_FreeSurface> surface_;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::optional<SoftwarePainter> painter_;
};

}  // namespace redoubt
