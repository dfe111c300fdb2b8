#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/gpu_painter.h"
#include "platform/drawing/offscreen_display.h"
#include "platform/sdl_handle.h"

namespace redoubt {

// The size that a window first has on a desktop with room for one of `usable` size: 9:16, with
// room left for a title bar, and no taller than a large phone's picture needs.
PixelSize FittingWindowSize(PixelSize usable);

// The game's window. It is painted by the graphics card, or in memory when there is none.
class WindowDisplay : public Display {
 public:
  // None when no window can be had; SDL_GetError says why. It opens on the display in use.
  static std::unique_ptr<WindowDisplay> Open(const std::string& icon_path, bool fullscreen);

  // Fills the screen or gives the window its frame back, and tells which it has now.
  bool ToggleFullscreen();
  bool IsFullscreen() const;
  bool IsMinimised() const;
  // Frames a second that are worth drawing.
  int FrameRate() const;
  // Whether Present should wait for the screen; some drivers promise it and don't.
  bool PromisesVsync() const { return renderer_ != nullptr; }
  // The size in the desktop's points, which the mouse moves in. A dense screen has more pixels.
  Vec2 Points() const;
  // The graphics card has lost its textures.
  void ForgetTextures();
  // The desktop has lost what the window showed: the next frame shows all of it again.
  void Expose() { exposed_ = true; }

  // Without a graphics card, a frame is painted as it is presented, and reaches the window when
  // the next frame begins, so that pictures come evenly spaced, as a screen's refresh would space
  // them.
  void ShowPainted();

  Vec2 Pixels() const override;
  Painter& BeginFrame() override;
  void Present() override;

 private:
  bool OpenWindow(bool fullscreen);
  bool UseGraphicsCard();

  SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;  // None without a graphics card.
  std::optional<GpuPainter> gpu_painter_;
  OffscreenDisplay memory_{{}, Threading::Background};
  // What the window's own surface was when it was last shown on.
  SDL_Surface* shown_on_ = nullptr;
  PixelSize shown_size_;
  bool exposed_ = true;
  bool painted_ = false;
  std::vector<RowSpan> unshown_;  // Painted since the window was last shown on.
};

}  // namespace redoubt
