/*
 * Opens the game's window and brings each frame to it, through the graphics card if a suitable one
 * is found and otherwise through a picture in memory. Open makes that choice, after which
 * renderer_ and gpu_painter_ are either both set or both empty, and the other methods go by that.
 * With a card, BeginFrame hands out its painter and Present shows the frame. In memory, Present
 * notes which rows have changed, and they reach the window when ShowPainted is called.
 */
#include "platform/window/window_display.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace redoubt {
namespace {

constexpr int kUsualFrameRate = 60;
constexpr int kTallestWindow = 1280;
constexpr PixelSize kSmallestWindow{180, 320};

// The display under the mouse, where the player is looking.
int DisplayInUse() {
  // Display 0 is not tested, because it is also the answer when no display contains the mouse.
  SDL_Point mouse{};
  SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
  for (int display = SDL_GetNumVideoDisplays() - 1; display > 0; --display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&mouse, &bounds)) {
      return display;
    }
  }
  return 0;
}

// SDL's video must have been started, or there is no driver name to compare.
bool DriverIs(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

// Looking for the device is far cheaper than starting OpenGL only to find it emulated.
bool MayHaveGraphicsCard() {
  if (!DriverIs("x11")) return true;
  constexpr std::array kDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
  return std::ranges::any_of(kDevices, [](const char* path) { return access(path, F_OK) == 0; });
}

// OpenGL on the processor is several times slower than our painting without it.
bool IsEmulatedOpenGl() {
  // Without a current OpenGL context there is nothing to ask, so a renderer of another kind counts
  // as not emulated. UseGraphicsCard therefore asks only after it has created the renderer.
  void* get_string = SDL_GL_GetCurrentContext() ? SDL_GL_GetProcAddress("glGetString") : nullptr;
  if (!get_string) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char* (*)(unsigned)>(get_string)(kGlRenderer);
  constexpr std::array kEmulators{"llvmpipe", "softpipe", "Software Rasterizer"};
  return name && std::ranges::any_of(kEmulators,
                                     [name](const char* word) { return SDL_strstr(name, word); });
}

Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// Works in whole sixteenths of the height, so the shape is exactly 9:16. For 1920 by 1080 the
// limits are 60, 213 and 80; the least, 60, gives 540 by 960.
PixelSize FittingWindowSize(PixelSize usable) {
  const int sixteenth =
      std::min({usable.height * 9 / 10 / 16, usable.width / 9, kTallestWindow / 16});
  return {sixteenth * 9, sixteenth * 16};
}

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const std::string& icon_path, bool fullscreen) {
  auto display = std::make_unique<WindowDisplay>();
  if (!display->OpenWindow(fullscreen)) return nullptr;
  if (!display->UseGraphicsCard()) {
    // Otherwise SDL would bring OpenGL in after all, to show the finished picture.
    if (DriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The second call replaces the window on which a renderer may have been tried. Both are
    // created hidden, so the player sees neither until SDL_ShowWindow.
    if (!display->OpenWindow(fullscreen)) return nullptr;
  }
  // A missing icon is not an error. SDL keeps its own copy, so the surface may be freed here.
  if (const SdlHandle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(icon_path.c_str())}) {
    SDL_SetWindowIcon(display->window_.get(), icon.get());
  }
  SDL_ShowWindow(display->window_.get());
  return display;
}

bool WindowDisplay::OpenWindow(bool fullscreen) {
  const int display = DisplayInUse();
  // These bounds stand if SDL cannot tell the usable ones.
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(display, &usable);
  const PixelSize size = FittingWindowSize({usable.w, usable.h});
  const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Redoubt", centred, centred, size.width, size.height, flags));
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  return true;
}

bool WindowDisplay::UseGraphicsCard() {
  // A renderer that is named in SDL's own setting is taken as it is.
  const char* wish = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver named in the setting skips this check and the one for emulation, but it still has to
  // suit GpuPainter.
  if (!wish && !MayHaveGraphicsCard()) return false;
  if (wish && std::string_view(wish) == "software") return false;
  // SDL reads this hint while it creates the renderer, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_ || !GpuPainter::Suits(renderer_.get()) || (!wish && IsEmulatedOpenGl())) {
    // Open replaces the window next, so the renderer that belongs to the old one must go before
    // it.
    renderer_.reset();
    return false;
  }
  gpu_painter_.emplace(renderer_.get());
  return true;
}

bool WindowDisplay::ToggleFullscreen() {
  const Uint32 wanted = IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_.get(), wanted);
  // Asks SDL again, since the switch can fail.
  return IsFullscreen();
}

bool WindowDisplay::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool WindowDisplay::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

// A 144 Hz screen gives 144 and a 30 Hz one gives 60. Without a renderer the mode stays zero,
// which also gives 60.
int WindowDisplay::FrameRate() const {
  SDL_DisplayMode mode{};
  if (renderer_) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return std::max(mode.refresh_rate, kUsualFrameRate);
}

Vec2 WindowDisplay::Points() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Neither side is ever less than 1, so callers can divide by them.
  return ToVec(std::max(width, 1), std::max(height, 1));
}

void WindowDisplay::ForgetTextures() {
  // The painter is built anew on the same renderer, so a Painter reference from an earlier
  // BeginFrame is no longer valid.
  if (renderer_) gpu_painter_.emplace(renderer_.get());
}

Vec2 WindowDisplay::Pixels() const {
  int width = 0;
  int height = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) {
    return Points();
  }
  return ToVec(width, height);
}

Painter& WindowDisplay::BeginFrame() {
  if (gpu_painter_) return *gpu_painter_;
  memory_.Resize(Pixels());
  return memory_.BeginFrame();
}

void WindowDisplay::Present() {
  if (renderer_) return SDL_RenderPresent(renderer_.get());
  memory_.Present();
  const std::span<const RowSpan> rows = memory_.changedRows();
  // Added to the earlier rows, not put in their place: a second Present before ShowPainted must
  // not lose the first one's changes.
  unshown_.insert(unshown_.end(), rows.begin(), rows.end());
  painted_ = true;
}

// Only the rows that have changed are copied to the window, whole.
void WindowDisplay::ShowPainted() {
  SDL_Surface* picture = memory_.surface();
  SDL_Surface* screen = renderer_ || !picture ? nullptr : SDL_GetWindowSurface(window_.get());
  if (!screen) return;
  const PixelSize size{screen->w, screen->h};
  // The old pointer is only compared, never followed, as SDL may have freed that surface. A new
  // surface can get the same address, so the size is compared too.
  const bool replaced = std::exchange(shown_on_, screen) != screen;
  const bool resized = std::exchange(shown_size_, size) != size;
  // The exchange comes first so that it runs even if the surface was replaced; otherwise exposed_
  // would stay set and cause another full copy.
  const bool fresh = std::exchange(exposed_, false) || replaced || resized;
  const bool painted = std::exchange(painted_, false);
  std::vector<SDL_Rect> rows;
  for (const RowSpan& span : std::exchange(unshown_, {})) {
    // The bottom row is not included: a span from 10 to 14 is 4 rows high.
    rows.push_back({0, span.top, size.width, span.bottom - span.top});
  }
  if (fresh) rows = {{0, 0, size.width, size.height}};
  // The rows are counted in the picture's pixels and would not match a window of another size, so
  // the whole picture is scaled instead.
  if (size != PixelSize{picture->w, picture->h}) {
    if (!painted && !fresh) return;
    SDL_BlitScaled(picture, nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_.get());
    return;
  }
  for (SDL_Rect& area : rows) {
    // SDL writes the clipped area back into its target rectangle, so it gets a copy and the list
    // stays intact for the update below.
    SDL_Rect to = area;
    SDL_BlitSurface(picture, &area, screen, &to);
  }
  if (rows.empty()) return;
  SDL_UpdateWindowSurfaceRects(window_.get(), rows.data(), static_cast<int>(rows.size()));
}

}  // namespace redoubt
