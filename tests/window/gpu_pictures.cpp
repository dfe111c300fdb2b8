// gpu_pictures DIR SCRIPT...: paints every picture of these scripts of `playtest shots` twice, with
// our painter and with the graphics card in a real window, as the game does on a desktop, and keeps
// both in DIR (NAME.png and NAME.gpu.png). It fails where the two differ by more than the card's
// rounding and filtering can explain, or where there is no graphics card to paint with.
//
// gpu_pictures --same-screens A B LEFT TOP WIDTH HEIGHT: compares that part of two pictures of the
// screen of an X server, as Xvfb keeps it in a file, taken at the same moment of the game in two
// runs, and fails where they differ by more than what moves at that moment.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
// filtered otherwise: the card keeps within 17 of ours, and within 24 at a few pixels on the edges
// of turned beams. A sprite that is missing under a panel's dimming backdrop is apart by less than
// 32 in most of its pixels.
constexpr int kApart = 20;
// Of such pixels, a picture may have this share (10 pixels at 540 x 960), along edges that the two
// cut differently; the pictures of the shots have 3 at most.
constexpr double kMostApart = 2e-5;
// Of two screens of the game taken at the same moment of two runs, this share may be apart: what
// still moves there is not where it was in the other run. A window shifted by two pixels has 7 %.
constexpr double kMostApartOnScreens = 0.01;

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

void Add(Difference& difference, uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : {0, 8, 16}) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  difference.largest = std::max(difference.largest, most);
  difference.apart += most > kApart ? 1 : 0;
}

Difference Compare(const HeadlessPlatform& ours, const SDL_Surface& card) {
  Difference difference;
  for (int y = 0; y < card.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(card.pixels) +
                                                        static_cast<ptrdiff_t>(y) * card.pitch);
    for (int x = 0; x < card.w; ++x) Add(difference, ours.PixelAt(x, y), row[x] & 0xFFFFFF);
  }
  return difference;
}

// What the X server shows on its screen, as 0xRRGGBB.
struct Screen {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> pixels;
};

// Xvfb keeps its screen in a file as a dump of an X window: a header of 25 numbers, most
// significant byte first, the name, the colour map and then the rows. Only true colour, 32 bits a
// pixel, red above green above blue, is read.
std::optional<Screen> ReadScreen(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 100> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  const auto number = [&header](size_t index) {
    uint32_t value = 0;
    for (size_t byte = 0; byte < 4; ++byte) value = value << 8 | header[index * 4 + byte];
    return value;
  };
  enum : size_t { kHeaderSize, kWidth = 4, kHeight, kByteOrder = 7, kBitsPerPixel = 11 };
  enum : size_t { kBytesPerLine = 12, kRedMask = 14, kGreenMask, kBlueMask, kColours = 19 };
  if (number(kBitsPerPixel) != 32 || number(kRedMask) != 0xFF0000 || number(kGreenMask) != 0xFF00 ||
      number(kBlueMask) != 0xFF || number(kBytesPerLine) < number(kWidth) * 4) {
    return std::nullopt;
  }
  constexpr uint32_t kColourSize = 12;
  file.seekg(number(kHeaderSize) + number(kColours) * kColourSize);
  Screen screen{number(kWidth), number(kHeight), {}};
  std::vector<unsigned char> row(number(kBytesPerLine));
  const bool most_first = number(kByteOrder) != 0;
  for (uint32_t y = 0; y < screen.height; ++y) {
    if (!file.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size()))) {
      return std::nullopt;
    }
    for (uint32_t x = 0; x < screen.width; ++x) {
      uint32_t pixel = 0;
      for (uint32_t byte = 0; byte < 4; ++byte) {
        pixel = pixel << 8 | row[x * 4 + (most_first ? byte : 3 - byte)];
      }
      screen.pixels.push_back(pixel & 0xFFFFFF);
    }
  }
  return screen;
}

bool SameScreens(const std::filesystem::path& first, const std::filesystem::path& second,
                 const SDL_Rect& part) {
  const std::optional<Screen> a = ReadScreen(first);
  const std::optional<Screen> b = ReadScreen(second);
  const bool holds = a && b && a->width == b->width && a->height == b->height && part.x >= 0 &&
                     part.y >= 0 && part.w > 0 && part.h > 0 &&
                     static_cast<uint32_t>(part.x + part.w) <= a->width &&
                     static_cast<uint32_t>(part.y + part.h) <= a->height;
  if (!holds) {
    std::fputs("can't read the two screens, or they don't hold that part\n", stderr);
    return false;
  }
  Difference difference;
  for (int y = part.y; y < part.y + part.h; ++y) {
    for (int x = part.x; x < part.x + part.w; ++x) {
      const size_t i = (static_cast<size_t>(y) * a->width) + static_cast<size_t>(x);
      Add(difference, a->pixels[i], b->pixels[i]);
    }
  }
  const bool same = difference.apart <= kMostApartOnScreens * part.w * part.h;
  std::printf("%s: %d pixels apart, channels by at most %d\n", same ? "same" : "DIFFERS",
              difference.apart, difference.largest);
  return same;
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
  if (argc == 8 && std::string_view(argv[1]) == "--same-screens") {
    const SDL_Rect part{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                        std::atoi(argv[7])};
    return redoubt::SameScreens(argv[2], argv[3], part) ? 0 : 1;
  }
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
