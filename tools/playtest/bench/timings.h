#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace redoubt {

// A thread's own time leaves out the turns of other programs, but also every wait.
enum class BenchClock { Wall, Thread };

// How long some runs of a piece of work took, in milliseconds.
class Timings {
 public:
  explicit Timings(BenchClock clock) : clock_(clock) {}

  // Runs `work` and returns its time.
  double Time(const std::function<void()>& work);

  size_t count() const { return times_.size(); }
  double Sum() const;
  // The shortest of the times that this share of them does not exceed.
  double Percentile(double share) const;
  double Median() const { return Percentile(0.5); }
  double Max() const { return Percentile(1); }

 private:
  BenchClock clock_;
  std::vector<double> times_;
};

// Prints a line of the benchmark: "name=value".
void Report(std::string_view name, double value);

}  // namespace redoubt
