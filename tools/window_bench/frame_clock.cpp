// Loaded into the game with LD_PRELOAD by bench.sh: notes when each turn of the main loop begins
// and when each picture reaches the window, and writes both to FRAME_CLOCK_FILE at exit.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The wall clock, which the script that reads the file can see too.
using Clock = std::chrono::system_clock;

// A turn of the loop begins with its first look for events after a rest.
constexpr auto kRest = std::chrono::milliseconds(2);

struct Record {
  Record() {
    turns.reserve(1 << 20);
    shows.reserve(1 << 20);
  }
  Record(const Record&) = delete;
  ~Record() {
    const char* path = std::getenv("FRAME_CLOCK_FILE");
    FILE* file = path != nullptr ? std::fopen(path, "w") : nullptr;
    if (file == nullptr) return;
    const auto write = [file](const char* what, const std::vector<Clock::time_point>& times) {
      for (const Clock::time_point time : times) {
        const auto since =
            std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch());
        std::fprintf(file, "%s %lld\n", what, static_cast<long long>(since.count()));
      }
    };
    write("turn", turns);
    write("show", shows);
    std::fclose(file);
  }

  std::vector<Clock::time_point> turns;
  std::vector<Clock::time_point> shows;
  Clock::time_point lastPoll;
};

Record& Get() {
  static Record record;
  return record;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
  static auto* next = Next<int(SDL_Event*)>("SDL_PollEvent");
  Record& record = Get();
  const Clock::time_point now = Clock::now();
  if (now - record.lastPoll > kRest) record.turns.push_back(now);
  const int result = next(event);
  record.lastPoll = Clock::now();
  return result;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto* next = Next<int(SDL_Window*)>("SDL_UpdateWindowSurface");
  Get().shows.push_back(Clock::now());
  return next(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto* next = Next<int(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  Get().shows.push_back(Clock::now());
  return next(window, rects, count);
}

}  // extern "C"
