#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace redoubt {

class Platform;

// What the engine must be told about the game that it runs.
struct EngineRules {
  std::span<const std::string_view> tagNames;  // By the tags' numbers.
};

// One run of the game on a platform. There is one at a time; ending it ends the scene, saves the
// preferences and leaves nothing behind, so a process can run the game again and again.
class Engine {
 public:
  Engine(Platform& platform, EngineRules rules);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Frame();
  // Frame does this whenever the platform wants it.
  void Draw();

  static Platform& platform();
  static const EngineRules& rules();

  // The one T of this run, made on first use.
  template <class T>
  static T& Local() {
    static void* instance = nullptr;
    if (instance == nullptr) {
      instance = new T();
      AtEnd([] {
        delete static_cast<T*>(instance);
        instance = nullptr;
      });
    }
    return *static_cast<T*>(instance);
  }

 private:
  static void AtEnd(void (*clean_up)());

  Platform& platform_;
  EngineRules rules_;
  std::vector<void (*)()> clean_ups_;
};

}  // namespace redoubt
