#pragma once

#include <SDL.h>

#include <string>

namespace redoubt {

// F11, or Enter with Alt: the window fills the screen, or gets its frame back.
bool IsFullscreenKey(const SDL_Event& event);

// The player's choice holds from run to run. It is the desktop's business rather than a part of
// the game's progress, so it lives apart: "redoubt/window.conf" in the user's settings folder.
std::string FullscreenSettingPath();
// No file, or one that can't be read, means a window with a frame.
bool LoadFullscreen(const std::string& path);
void SaveFullscreen(const std::string& path, bool fullscreen);

}  // namespace redoubt
