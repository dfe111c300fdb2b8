/*
 * Opens the platform, runs frames until it asks to quit, then saves progress and reports success
 * through the exit code.
 */
#include <cstdlib>

#include "engine/engine.h"
#include "game/game.h"
#include "platform/sdl_platform.h"

int main() {
  const auto platform = redoubt::OpenSdlPlatform();
  if (!platform) return EXIT_FAILURE;

  {
    // Lives in an inner block so that it is destroyed before KeepProgress runs, while the platform
    // is still open.
    redoubt::Engine engine(*platform, redoubt::GameRules());
    redoubt::StartGame();
    while (!platform->QuitRequested()) engine.Frame();
  }
  return redoubt::KeepProgress(platform->saves()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
