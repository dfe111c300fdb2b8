/*
 * Checks which keys toggle fullscreen, how large a window fits a desktop, and how the fullscreen
 * setting is kept on disk. The setting's tests share a fixture that points XDG_CONFIG_HOME at a
 * temporary folder and puts the old value back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "platform/files/user_folder.h"
#include "platform/temp_folder.h"
#include "platform/window/fullscreen.h"
#include "platform/window/window_display.h"

namespace redoubt {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

TEST(FullscreenKey, IsF11OrEnterWithAlt) {
  const struct {
    SDL_Event event;
    bool toggles;
  } cases[] = {
      {Key(SDL_KEYDOWN, SDL_SCANCODE_F11), true},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_LCTRL), true},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT), true},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_RALT | KMOD_NUM), true},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, KMOD_LALT), true},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), false},  // The game's own Enter.
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LCTRL), false},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_F10), false},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, KMOD_LALT), false},
      {Key(SDL_KEYUP, SDL_SCANCODE_F11), false},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE, 1), false},  // A held key toggles once.
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT, 1), false},
  };
  for (const auto& [event, toggles] : cases) {
    // The repeat count is widened to int because a Uint8 would be printed as a character.
    EXPECT_EQ(IsFullscreenKey(event), toggles)
        << SDL_GetScancodeName(event.key.keysym.scancode) << " mod " << event.key.keysym.mod
        << (event.type == SDL_KEYUP ? " up" : " down") << " repeat " << int{event.key.repeat};
  }
}

// 9:16, as large as leaves room for a title bar, but no larger than a phone's picture needs.
TEST(WindowSize, FitsTheDesktopThatItOpensOn) {
  const PixelSize desktops[] = {
      {1920, 1050}, {1366, 740}, {1280, 1024}, {1080, 1880}, {3840, 2110}, {400, 1000}, {800, 600},
  };
  for (const PixelSize usable : desktops) {
    SCOPED_TRACE(testing::Message() << usable.width << " x " << usable.height);
    const PixelSize window = FittingWindowSize(usable);
    // Cross-multiplying keeps the check exact in integers. It also forces the width to a multiple
    // of 9 and the height to a multiple of 16.
    EXPECT_EQ(window.width * 16, window.height * 9);
    EXPECT_LE(window.width, usable.width);
    EXPECT_LE(window.height, usable.height * 9 / 10);
    EXPECT_LE(window.height, 1280);
    // One step more, 9 wide and 16 high, must break a limit. On 1920 x 1050 the height may reach
    // 945, so 531 x 944 is the answer, as 960 would be too high.
    const bool no_larger = window.width + 9 > usable.width ||
                           window.height + 16 > usable.height * 9 / 10 || window.height == 1280;
    EXPECT_TRUE(no_larger) << window.width << " x " << window.height;
  }
}

class FullscreenSetting : public testing::Test {
 protected:
  // The body runs after the members are initialised, so the old value has been read before it is
  // replaced.
  FullscreenSetting() { setenv("XDG_CONFIG_HOME", home.path().c_str(), 1); }
  ~FullscreenSetting() override {
    old ? setenv("XDG_CONFIG_HOME", old->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  }

  // Holds a copy, since setenv may invalidate the pointer from getenv, and keeps an unset variable
  // apart from an empty one.
  std::optional<std::string> old = []() -> std::optional<std::string> {
    const char* value = std::getenv("XDG_CONFIG_HOME");
    return value ? std::optional<std::string>(value) : std::nullopt;
  }();
  TempFolder home;
};

TEST_F(FullscreenSetting, HoldsFromRunToRunInTheUsersSettingsFolder) {
  const std::string path = FullscreenSettingPath();
  EXPECT_EQ(path, home / "redoubt/window.conf");
  EXPECT_FALSE(LoadFullscreen(path));
  SaveFullscreen(path, true);
  EXPECT_TRUE(LoadFullscreen(path));
  SaveFullscreen(path, false);
  EXPECT_FALSE(LoadFullscreen(path));
  EXPECT_EQ(UserFolder("XDG_CONFIG_HOME", ".config"), home / "redoubt");
}

TEST_F(FullscreenSetting, AnythingElseInTheFileMeansAWindow) {
  const std::string path = FullscreenSettingPath();
  SaveFullscreen(path, false);
  // The save above makes sure that the folder exists for the stream to write in. The temporary
  // stream closes at the end of its statement, so the text is on disk before it is loaded.
  for (const char* text :
       {"", "fullscreen=yes\n", "fullscreen=true and more\n", "\nfullscreen=true"}) {
    std::ofstream(path) << text;
    EXPECT_FALSE(LoadFullscreen(path)) << text;
  }
}

// A pipe would keep the game waiting for ever, before its window opens, were it read as a file.
// Should it be, the alarm ends the test.
TEST_F(FullscreenSetting, APipeInPlaceOfTheFileIsNeitherReadNorWrittenThrough) {
  const std::string path = FullscreenSettingPath();
  SaveFullscreen(path, true);
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  int errors = 0;
  // The listener refers to a local, so the old one has to be back before the test returns. The
  // assertion that can return early comes before this line.
  const Log::Listener old_listener = Log::Redirect([&](LogLevel, const std::string&) { ++errors; });
  alarm(60);
  EXPECT_FALSE(LoadFullscreen(path));
  EXPECT_EQ(errors, 1);
  // Opening a pipe for writing would also block without a reader, so saving has to put a regular
  // file in its place.
  SaveFullscreen(path, true);
  // Cancels the alarm, which would otherwise end the process during a later test.
  alarm(0);
  Log::Redirect(old_listener);
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_TRUE(LoadFullscreen(path));
}

}  // namespace
}  // namespace redoubt
