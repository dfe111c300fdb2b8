#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/input_event.h"
#include "engine/scene/component.h"
#include "platform/worker.h"

namespace redoubt {

class Engine;
class HeadlessPlatform;
class MemorySaveStore;
class SaveStore;

// Runs the whole game without a window, on a simulated clock, and plays it by fingers and keys.
class Driver {
 public:
  struct Options {
    uint64_t seed = 1;
    Vec2 window{540, 960};
    std::string locale = "en_US";
    Threading drawing = Threading::None;
    SaveStore* saves = nullptr;  // None: the saved game lives in memory, in saves().
  };
  // Is given each frame to run, so that it can time it or look at its outcome.
  using FrameRunner = std::function<void(const std::function<void()>& frame)>;

  Driver() : Driver(Options()) {}
  explicit Driver(Options options);
  ~Driver();

  // Starts the engine, with no scene. Set preferences and add files before Open.
  void Boot();
  // Starts the game in a scene, booting first if need be, and runs its first frame.
  void Open(const std::string& scene = "LogoScene");
  // Ends the run as closing the window would. The saved game and the date stay for the next.
  void Quit();

  HeadlessPlatform& platform();
  MemorySaveStore& saves() { return *saves_; }

  void Frame(double seconds = 1.0 / 60);
  void Frames(int count);
  void Run(double seconds);
  // Whether `done` came true within the time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10);
  // Returns the runner that it replaces; at first there is none.
  FrameRunner RunFramesWith(FrameRunner runner) {
    return std::exchange(runner_, std::move(runner));
  }

  // Points are in view units, from the middle of the window. These take effect in the next frame.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(const std::string& text);
  // These run the frames of the press and the release.
  void Tap(Vec2 point);
  void Tap(const Object& object) { Tap(PointOf(object)); }
  void Tap(std::string_view path) { Tap(Get(path)); }
  void TapKey(Key key);

  static Vec2 PointOf(const Object& object);
  // The object whose path ends so ("Close", "ShopBG/Close"); one that is in the scene if there is
  // one.
  static Object* Find(std::string_view path);
  static Object& Get(std::string_view path);
  static bool IsShown(std::string_view path);
  // Every object in the scene, in tree order.
  static std::vector<Object*> ShownObjects();
  // Every T on those objects.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> found;
    for (const Object* object : ShownObjects()) {
      if (T* component = object->Get<T>()) found.push_back(component);
    }
    return found;
  }

  // How often a clip has been played: "coin".
  int TimesPlayed(std::string_view clip);
  // Draws this moment, for the platform's PixelAt.
  void Draw();
  bool SavePicture(const std::string& path);

  // Everything that was logged, and the errors that nobody has taken yet.
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<std::string>& errors() const { return errors_; }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  // Frees the log and the platform's records of sounds and analytics.
  void ForgetRecords();

 private:
  void Touch(InputEvent::Kind kind, Vec2 point, int finger);

  Options options_;
  std::unique_ptr<MemorySaveStore> saves_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  FrameRunner runner_;
  std::vector<Vec2> fingers_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
  Log::Listener outer_listener_;
  double local_time_ = 0;  // Where the last run left the clock.
};

}  // namespace redoubt
