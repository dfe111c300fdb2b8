#include "platform/window/fullscreen.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "platform/files/user_folder.h"

namespace redoubt {
namespace {

constexpr std::string_view kFullscreenLine = "fullscreen=true";

}  // namespace

bool IsFullscreenKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  const SDL_Keysym& key = event.key.keysym;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

std::string FullscreenSettingPath() {
  return UserFolder("XDG_CONFIG_HOME", ".config") + "/window.conf";
}

bool LoadFullscreen(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  return std::getline(file, line) && line == kFullscreenLine;
}

void SaveFullscreen(const std::string& path, bool fullscreen) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  std::ofstream file(path, std::ios::trunc);
  file << (fullscreen ? kFullscreenLine : "fullscreen=false") << '\n';
  if (!file.flush()) Log::Error("can't keep the window's setting in ", path);
}

}  // namespace redoubt
