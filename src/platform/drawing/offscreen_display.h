#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/drawing/software_painter.h"
#include "platform/sdl_handle.h"

namespace redoubt {

// A picture in memory. It is made when the first frame begins, and needs no screen.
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
  void Present() override {}

 private:
  PixelSize size_;
  SdlHandle<SDL_Surface, SDL_FreeSurface> surface_;
  std::optional<SoftwarePainter> painter_;
};

}  // namespace redoubt
