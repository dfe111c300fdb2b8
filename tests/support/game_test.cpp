#include "support/game_test.h"

#include <algorithm>

#include "engine/widgets/text.h"
#include "platform/headless_platform.h"

namespace redoubt {

std::vector<Object*> GameTest::Made(const std::string& name) {
  std::vector<Object*> objects = Driver::ShownObjects();
  std::erase_if(objects, [&](const Object* object) { return object->name() != name + "(Clone)"; });
  return objects;
}

std::string GameTest::TextOf(std::string_view path) {
  return Driver::Get(path).Require<Text>().text;
}

int GameTest::Reported(const std::string& line) {
  return static_cast<int>(std::ranges::count(game.platform().analyticsLog(), line));
}

void GameTest::Reboot() {
  game.Quit();
  game.Boot();
}

}  // namespace redoubt
