/*
 * Runs the picture scripts, each with a Driver of its own, and saves what they shoot as PNG files
 * in one folder. Arguments are checked before the folder is made. Paths go to stdout and game
 * errors to stderr.
 */
#include <cstdio>
#include <filesystem>

#include "engine/system/preferences.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace redoubt {

bool RunShots(Arguments& arguments) {
  constexpr int kEnglish = 3;
  const int language = arguments.Number("--language", kEnglish);
  const auto [width, height] = arguments.Pair("--size", 'x', {540, 960});
  const std::string only = arguments.Option("--only").value_or("");
  const std::filesystem::path folder = arguments.Word("DIR");
  arguments.ExpectNoMore();
  if (width < 1 || height < 1) throw std::invalid_argument("--size must be at least 1x1");
  std::filesystem::create_directories(folder);

  bool clean = true;
  for (const ShotScript& script : ShotScripts()) {
    // The text may stand anywhere in a script's name, so `tank` is enough to pick player_tank.
    if (script.name.find(only) == std::string::npos) continue;
    Driver game({.window = {static_cast<float>(width), static_cast<float>(height)}});
    game.Boot();
    Preferences::SetInt("language", language);
    script.stage(game, [&](const std::string& name) {
      const std::string path = folder / (name + ".png");
      if (!game.SavePicture(path)) Log::Error("Can't write ", path);
      std::puts(path.c_str());
    });
    // Errors make the whole run fail, but the remaining scripts still get their turn.
    for (const std::string& error : game.errors()) {
      std::fprintf(stderr, "%s: %s\n", script.name.c_str(), error.c_str());
      clean = false;
    }
  }
  return clean;
}

}  // namespace redoubt
