#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace redoubt {

// Threads that share out one job at a time with the thread that hands it to them.
class Crew {
 public:
  using Job = std::function<void(int part)>;

  // With no helpers, everything runs on the calling thread.
  explicit Crew(int helpers);
  Crew(const Crew&) = delete;
  ~Crew();

  // How many parts a job is cut into.
  int size() const { return static_cast<int>(threads_.size()) + 1; }
  // Runs job(0) to job(size() - 1) at once, and returns when all are done.
  void Run(const Job& job);

 private:
  void Serve(int part);

  std::mutex mutex_;
  std::condition_variable changed_;
  const Job* job_ = nullptr;
  unsigned round_ = 0;  // Goes up with each job.
  int unfinished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace redoubt
