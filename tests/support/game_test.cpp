/*
 * Implements the fixture's helpers, which read the running game through its driver and headless
 * platform.
 */
#include "support/game_test.h"

#include <algorithm>

#include "engine/widgets/text.h"
#include "platform/headless_platform.h"

namespace redoubt {

std::vector<Object*> GameTest::Made(const std::string& name) {
  std::vector<Object*> objects = Driver::ShownObjects();
  // The whole name has to match, so "Shot" finds "Shot(Clone)" but not "Shot2(Clone)".
  std::erase_if(objects, [&](const Object* object) { return object->name() != name + "(Clone)"; });
  return objects;
}

std::string GameTest::TextOf(std::string_view path) {
  return Driver::Get(path).Require<Text>().text;
}

int GameTest::Reported(const std::string& line) {
  return static_cast<int>(std::ranges::count(game.platform().analyticsLog(), line));
}

std::vector<uint32_t> GameTest::Picture() {
  // Drawn first, so that the pixels show the present state. Pixel (x, y) ends up at index y *
  // width + x.
  game.Draw();
  std::vector<uint32_t> pixels;
  const Vec2 size = game.platform().WindowPixels();
  for (int y = 0; y < static_cast<int>(size.y); ++y) {
    for (int x = 0; x < static_cast<int>(size.x); ++x) {
      pixels.push_back(game.platform().PixelAt(x, y));
    }
  }
  return pixels;
}

void GameTest::Reboot() {
  game.Quit();
  game.Boot();
}

}  // namespace redoubt
