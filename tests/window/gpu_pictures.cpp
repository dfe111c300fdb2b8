// gpu_pictures DIR SCRIPT...: paints every picture of these scripts of `playtest shots` twice, with
// our painter and with the graphics card in a real window, as the game does on a desktop, and keeps
// both in DIR (NAME.png and NAME.gpu.png). It fails where the two differ by more than the card's
// rounding and filtering can explain, or where there is no graphics card to paint with.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/files/data_folder.h"
#include "platform/headless_platform.h"
#include "platform/sdl_handle.h"
#include "platform/window/window_display.h"
#include "playtest/driver.h"
#include "playtest/shots.h"

namespace redoubt {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// A pixel whose channels are this far apart from ours is painted otherwise, not merely rounded or
// filtered otherwise: the card keeps within three quarters of it, at the edges of turned beams.
constexpr int kApart = 32;
// Of such pixels, a picture may have this share, along edges that the two cut differently.
constexpr double kMostApart = 1e-4;

// The window's display, which keeps what the card has painted before the window shows it.
class KeptDisplay : public Display {
 public:
  explicit KeptDisplay(WindowDisplay& window) : window_(window) {}

  const Surface& picture() const { return picture_; }

  Vec2 Pixels() const override { return window_.Pixels(); }
  Painter& BeginFrame() override { return window_.BeginFrame(); }
  void Present() override {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, picture_->pixels,
                             picture_->pitch) != 0) {
      picture_.reset();
    }
    window_.Present();
  }

 private:
  WindowDisplay& window_;
  Surface picture_;
};

struct Difference {
  int largest = 0;  // Of a channel.
  int apart = 0;    // Pixels.
};

Difference Compare(const HeadlessPlatform& ours, const SDL_Surface& card) {
  Difference difference;
  for (int y = 0; y < card.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(card.pixels) +
                                                        static_cast<ptrdiff_t>(y) * card.pitch);
    for (int x = 0; x < card.w; ++x) {
      const uint32_t a = ours.PixelAt(x, y);
      const uint32_t b = row[x] & 0xFFFFFF;
      int most = 0;
      for (const int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
      }
      difference.largest = std::max(difference.largest, most);
      difference.apart += most > kApart ? 1 : 0;
    }
  }
  return difference;
}

bool Run(const std::filesystem::path& folder, const std::vector<std::string>& wanted) {
  std::filesystem::create_directories(folder);
  const DataFolder data(DataFolder::BesideProgram());
  const std::unique_ptr<WindowDisplay> window =
      WindowDisplay::Open(data.PathOf("Sprites/Logo/icon.png"), false);
  if (!window || !window->PromisesVsync()) {
    std::fprintf(stderr, "no window with a graphics card: %s\n", SDL_GetError());
    return false;
  }
  KeptDisplay kept(*window);
  const Vec2 size = window->Pixels();
  bool clean = true;
  int pictures = 0;
  for (const ShotScript& script : ShotScripts()) {
    if (std::ranges::find(wanted, script.name) == wanted.end()) continue;
    Driver game({.window = size});
    game.Boot();
    SdlCanvas card(kept, data, Threading::None);
    script.stage(game, [&](const std::string& name) {
      game.Draw();
      auto& canvas = dynamic_cast<SdlCanvas&>(game.platform().canvas());
      card.Expect(canvas.expected());
      Engine::Local<Renderer>().DrawScene(card);
      game.platform().SavePng(folder / (name + ".png"));
      ++pictures;
      if (!kept.picture()) {
        std::fprintf(stderr, "%s: can't read the window back: %s\n", name.c_str(), SDL_GetError());
        clean = false;
        return;
      }
      IMG_SavePNG(kept.picture().get(), (folder / (name + ".gpu.png")).c_str());
      const Difference apart = Compare(game.platform(), *kept.picture());
      const bool same = apart.apart <= kMostApart * size.x * size.y;
      std::printf("%s %s: %d pixels apart, channels by at most %d\n", same ? "same" : "DIFFERS",
                  name.c_str(), apart.apart, apart.largest);
      clean &= same;
    });
    for (const std::string& error : game.errors()) {
      std::fprintf(stderr, "%s: %s\n", script.name.c_str(), error.c_str());
      clean = false;
    }
  }
  if (pictures == 0) {
    std::fputs("no pictures\n", stderr);
    return false;
  }
  return clean;
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: gpu_pictures DIR SCRIPT...\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  const bool clean = redoubt::Run(argv[1], {argv + 2, argv + argc});
  SDL_Quit();
  return clean ? 0 : 1;
}
