#include <cstdio>
#include <stdexcept>

#include "engine/host/viewport.h"
#include "game/data/player_data.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace redoubt {

// Taps its way from the start screen, and prints the window pixel of each tap, so that a script
// can repeat them on the real window without knowing the layout.
bool RunTaps(Arguments& arguments) {
  const auto [width, height] = arguments.Pair("--size", 'x', {540, 960});
  const std::string paths = arguments.Word("OBJECT,...");
  arguments.ExpectNoMore();

  const Vec2 window{static_cast<float>(width), static_cast<float>(height)};
  Driver game({.window = window});
  game.Boot();
  PlayerData::Instance().ClaimDailyGift();
  game.Open();
  for (const std::string_view path : Split(paths, ',')) {
    if (!game.RunUntil([path] { return Driver::IsShown(path); })) {
      throw std::runtime_error(Concat(path, " does not appear"));
    }
    game.Run(0.5);  // Panels pop in.
    const Vec2 pixel = Viewport(window).ToPixels(Driver::PointOf(Driver::Get(path)));
    std::printf("%.0f %.0f\n", pixel.x, pixel.y);
    game.Tap(path);
  }
  return game.errors().empty();
}

}  // namespace redoubt
