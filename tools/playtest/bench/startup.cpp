// From the start of a process to its first drawn frame. It has no window or sound device to open.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "platform/headless_platform.h"
#include "playtest/bench/bench.h"

namespace redoubt {
namespace {

// Starts this program again, and times it until it writes its first byte.
void TimeFreshProcess(Timings& timings) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("can't make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::array<const char*, 4> words{"/proc/self/exe", "bench", kFirstFrameFlag, nullptr};

  pid_t child = 0;
  bool drawn = false;
  timings.Time([&] {
    posix_spawn(&child, words[0], &actions, nullptr, const_cast<char**>(words.data()), environ);
    close(ends[1]);
    char byte = 0;
    drawn = read(ends[0], &byte, 1) == 1;
  });
  if (child != 0) waitpid(child, nullptr, 0);
  close(ends[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!drawn) throw std::runtime_error("a fresh process drew no frame");
}

}  // namespace

void DrawFirstFrame() {
  Driver game({.drawing = Threading::Background});
  game.Boot();
  game.platform().DrawEveryFrame();
  game.Open();
  ExpectNoErrors(game);
  Report("drawn", 1);
}

void MeasureStartup() {
  constexpr int kStarts = 5;
  Timings starts(BenchClock::Wall);
  for (int i = 0; i < kStarts; ++i) TimeFreshProcess(starts);
  Report("startup_ms", starts.Median());
}

}  // namespace redoubt
