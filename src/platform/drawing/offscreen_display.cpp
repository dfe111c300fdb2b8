#include "platform/drawing/offscreen_display.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace redoubt {

void OffscreenDisplay::Resize(Vec2 pixels) {
  size_ = {std::max(static_cast<int>(pixels.x), 1), std::max(static_cast<int>(pixels.y), 1)};
}

bool OffscreenDisplay::SavePng(const std::string& path) const {
  return surface_ && IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

uint32_t OffscreenDisplay::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xFFFFFF;
}

Vec2 OffscreenDisplay::Pixels() const {
  return {static_cast<float>(size_.width), static_cast<float>(size_.height)};
}

Painter& OffscreenDisplay::BeginFrame() {
  if (!surface_ || size_ != PixelSize{surface_->w, surface_->h}) {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) Fatal(SDL_GetError());
    painter_.emplace(static_cast<uint32_t*>(surface_->pixels), size_);
  }
  return *painter_;
}

}  // namespace redoubt
