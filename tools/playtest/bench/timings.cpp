/*
 * Collects the durations of timed work, derives sums and percentiles from them, and prints results
 * as lines on standard output.
 */
#include "playtest/bench/timings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <stdexcept>

namespace redoubt {
namespace {

double Milliseconds(BenchClock clock) {
  timespec now{};
  clock_gettime(clock == BenchClock::Wall ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double Timings::Time(const std::function<void()>& work) {
  const double start = Milliseconds(clock_);
  work();
  return times_.emplace_back(Milliseconds(clock_) - start);
}

double Timings::Sum() const { return std::accumulate(times_.begin(), times_.end(), 0.0); }

// Takes the nearest rank without interpolating: of 120 times, a share of 0.99 gives ceil(118.8) =
// 119, so index 118. The share must be above 0 and at most 1.
double Timings::Percentile(double share) const {
  if (times_.empty()) throw std::runtime_error("nothing was timed");
  std::vector<double> sorted = times_;
  std::ranges::sort(sorted);
  return sorted[static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1];
}

void Report(std::string_view name, double value) {
  const int decimals = value == std::round(value) ? 0 : std::abs(value) < 1 ? 3 : 2;
  std::printf("%.*s=%.*f\n", static_cast<int>(name.size()), name.data(), decimals, value);
  // A pipe is buffered in full, so without this a parent waiting for the first byte would get it
  // late.
  std::fflush(stdout);
}

}  // namespace redoubt
