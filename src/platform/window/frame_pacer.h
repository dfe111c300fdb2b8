#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace redoubt {

// Keeps the main loop from running faster than a given rate, by sleeping.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Waits for the next frame's turn, and returns when that was due. While the game keeps up, turns
  // are exactly a period apart, however late the sleeper wakes.
  Clock::time_point Wait(double frames_per_second) {
    const std::chrono::duration<double> period(1 / frames_per_second);
    turn_ = std::max(turn_ + std::chrono::round<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(turn_);
    return turn_;
  }

 private:
  Clock::time_point turn_;
};

}  // namespace redoubt
