#include "platform/sdl_platform.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>

#include "engine/core/generator.h"
#include "engine/core/log.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/files/file_save_store.h"
#include "platform/sdks/analytics_stand_in.h"
#include "platform/sdks/video_animation.h"
#include "platform/sdks/video_stand_in.h"
#include "platform/sound/mixer_speaker.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/fullscreen.h"
#include "platform/window/input_translation.h"
#include "platform/window/window_display.h"

namespace redoubt {
namespace {

using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

constexpr double kMinimisedFrameRate = 10;
// Where the screen sets the pace, the pacer runs a little faster and only catches a driver that
// doesn't wait after all. Game time still follows the wall clock then: the engine's clock snaps
// such frames to whole steps only as long as that keeps it within a fraction of a step.
constexpr double kVsyncSlack = 1.02;
constexpr double kVideoLoadTime = 0.3;

// Set by SIGTERM and SIGINT, as when the session ends or the system shuts down: the game ends then
// without asking anything, as nobody may be there to answer.
volatile std::sig_atomic_t told_to_end = 0;
void EndWhenTold(int /*signal*/) { told_to_end = 1; }

// Keeps SDL running for as long as it lives.
struct SdlLibrary {
  SdlLibrary() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = EndWhenTold;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
    SDL_SetHint(SDL_HINT_APP_NAME, "Redoubt");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a driver whose windows nobody can see. Wayland
    // complains aloud when it is tried outside a desktop.
    const bool desktop = std::getenv("XDG_RUNTIME_DIR") || std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    hasDisplay = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  SdlLibrary(const SdlLibrary&) = delete;
  ~SdlLibrary() { SDL_Quit(); }

  bool hasDisplay;
};

uint64_t FreshSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

// The platform that players get.
class SdlPlatform : public Platform {
 public:
  SdlPlatform(DataFolder data, std::unique_ptr<SdlLibrary> sdl,
              std::unique_ptr<FileSaveStore> saves, std::unique_ptr<WindowDisplay> window)
      : data_(std::move(data)),
        sdl_(std::move(sdl)),
        window_(std::move(window)),
        saves_(std::move(saves)) {
    videos_.script.loadTime = kVideoLoadTime;
  }

  Canvas& canvas() override { return canvas_; }
  Speaker& speaker() override { return speaker_; }
  DataFiles& data() override { return data_; }
  SaveStore& saves() override { return *saves_; }
  AdNetwork& ads() override { return videos_; }
  AnalyticsSink& analytics() override { return analytics_; }

  std::vector<InputEvent> PollInput() override {
    frame_start_ = pacer_.Wait(FrameRate());
    window_->ShowPainted();
    std::vector<InputEvent> events = TakeEvents();
    const bool minimised = window_->IsMinimised();
    speaker_.SetPaused(minimised);

    const Viewport viewport(window_->Pixels());
    videos_.FilterInput(events, viewport);
    videos_.Update(RealTime());
    if (videos_.IsShowing() && !minimised) {
      DrawVideo(canvas_, canvas_.expected(), viewport.size, videos_);
    }
    return events;
  }

  void ExpectTyping() override { typing_expected_ = true; }
  bool QuitRequested() const override { return quit_requested_ || told_to_end != 0; }
  bool IsGameCovered() const override { return videos_.IsShowing() || window_->IsMinimised(); }
  bool WantsDrawing() const override { return !IsGameCovered(); }
  Vec2 WindowPixels() const override { return window_->Pixels(); }

  // It stands still within a frame, so that evenly paced frames are evenly long.
  double RealTime() const override { return Seconds(frame_start_ - started_).count(); }

  uint32_t TickCount() const override {
    const auto uptime = Clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::floor<std::chrono::milliseconds>(uptime).count());
  }

  double LocalTime() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return Seconds(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
  }

  uint64_t RandomBits() override { return generator_.Bits(); }

  // Read from the environment, because the C library knows only the locales that are installed.
  std::string Locale() const override {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* value = std::getenv(variable);
      const std::string_view setting = value ? value : "";
      const std::string_view name = setting.substr(0, setting.find_first_of(".@:"));
      if (!name.empty() && name != "C" && name != "POSIX") return std::string(name);
    }
    return {};
  }

 private:
  double FrameRate() const {
    if (window_->IsMinimised()) return kMinimisedFrameRate;
    return window_->FrameRate() * (window_->PromisesVsync() ? kVsyncSlack : 1);
  }

  std::vector<InputEvent> TakeEvents() {
    const bool typing = std::exchange(typing_expected_, false);
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
      typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) quit_requested_ = true;
      if (event.type == SDL_RENDER_DEVICE_RESET) window_->ForgetTextures();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window_->Expose();
      }
      if (IsFullscreenKey(event)) {
        SaveFullscreen(FullscreenSettingPath(), window_->ToggleFullscreen());
        continue;
      }
      if (auto input = TranslateInput(event, window_->Points(), window_->Pixels())) {
        events.push_back(std::move(*input));
      }
    }
    return events;
  }

  DataFolder data_;
  std::unique_ptr<SdlLibrary> sdl_;
  std::unique_ptr<WindowDisplay> window_;
  SdlCanvas canvas_{*window_, data_, Threading::Background};
  MixerSpeaker speaker_{data_};
  std::unique_ptr<FileSaveStore> saves_;
  VideoStandIn videos_{Threading::Background};
  AnalyticsStandIn analytics_;
  Generator generator_{FreshSeed()};
  FramePacer pacer_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point frame_start_ = started_;
  bool typing_expected_ = false;
  bool quit_requested_ = false;
};

}  // namespace

std::unique_ptr<Platform> OpenSdlPlatform() {
  DataFolder data(DataFolder::BesideProgram());
  if (!data.Exists()) {
    Log::Error("the game's data is missing: there is no folder ", data.PathOf(""));
    return nullptr;
  }
  auto sdl = std::make_unique<SdlLibrary>();
  if (!sdl->hasDisplay) {
    Log::Error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    return nullptr;
  }
  // Before any window, so that a copy that must not run shows no game at all.
  auto saves = std::make_unique<FileSaveStore>(FileSaveStore::UserFolder());
  if (const std::optional<std::string> problem = saves->Open()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Redoubt", problem->c_str(), nullptr);
    return nullptr;
  }
  auto window = WindowDisplay::Open(data.PathOf("Sprites/Logo/icon.png"),
                                    LoadFullscreen(FullscreenSettingPath()));
  if (!window) {
    Log::Error("can't open a window: ", SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlPlatform>(std::move(data), std::move(sdl), std::move(saves),
                                       std::move(window));
}

namespace {

// X11 draws a box in the fonts of the C locale, which have no letters beyond Latin, so it speaks
// English as the refusals at the start do. The notice in the game has said it all in the player's
// language by then.
bool AskToTryAgain(const SaveStore::Failure& failure) {
  const std::string message =
      Concat("Your progress can't be saved in\n", failure.folder, '\n', failure.error.message(),
             "\n\nIf you quit now, what is not saved is lost.");
  enum Answer { kQuit, kTryAgain };
  // SDL lays the buttons out from right to left.
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kQuit, "Quit without saving"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, "Try again"},
  }};
  const SDL_MessageBoxData box{
      .flags = SDL_MESSAGEBOX_WARNING,
      .window = nullptr,
      .title = "Redoubt",
      .message = message.c_str(),
      .numbuttons = static_cast<int>(buttons.size()),
      .buttons = buttons.data(),
      .colorScheme = nullptr,
  };
  int answer = kQuit;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    Log::Error("can't ask whether to try again: ", SDL_GetError());
    return false;
  }
  return answer == kTryAgain;
}

}  // namespace

bool KeepProgress(SaveStore& saves) {
  saves.Flush();
  while (const std::optional<SaveStore::Failure> failure = saves.Failing()) {
    if (told_to_end != 0 || !AskToTryAgain(*failure)) {
      Log::Error("quit with progress that can't be saved in ", failure->folder, ": ",
                 failure->error.message());
      return false;
    }
    saves.Flush();
  }
  return true;
}

}  // namespace redoubt
