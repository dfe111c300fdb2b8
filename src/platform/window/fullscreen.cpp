/*
 * Recognises the keys that switch to fullscreen and keeps the choice as a single line of text in
 * the user's settings folder. Saving replaces that file, and loading compares its first line with
 * the one that means fullscreen.
 */
#include "platform/window/fullscreen.h"

#include "engine/core/log.h"
#include "platform/files/player_file.h"
#include "platform/files/user_folder.h"

namespace redoubt {
namespace {

constexpr std::string_view kFullscreenLine = "fullscreen=true";

}  // namespace

bool IsFullscreenKey(const SDL_Event& event) {
  // Repeats are ignored, or holding the key down would flip the window back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  const SDL_Keysym& key = event.key.keysym;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

std::string FullscreenSettingPath() {
  return UserFolder("XDG_CONFIG_HOME", ".config") + "/window.conf";
}

bool LoadFullscreen(const std::string& path) {
  const PlayerFile file = ReadPlayerFile(path, kFullscreenLine.size() + 1);
  if (!file.problem.empty())
    Log::Error("can't read the window's setting in ", path, ": ", file.problem);
  const std::string& text = file.text.value_or("");
  // Without a newline, find gives npos and the whole text is compared. Anything but an exact
  // match, empty text included, means a framed window.
  return std::string_view(text).substr(0, text.find('\n')) == kFullscreenLine;
}

void SaveFullscreen(const std::string& path, bool fullscreen) {
  const std::string line = Concat(fullscreen ? kFullscreenLine : "fullscreen=false", '\n');
  if (const std::error_code error = ReplacePlayerFile(path, line)) {
    Log::Error("can't keep the window's setting in ", path, ": ", error.message());
  }
}

}  // namespace redoubt
