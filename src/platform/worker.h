#pragma once

#include <functional>
#include <memory>

namespace redoubt {

// The real game works in the background; the windowless one must do the same thing every time.
enum class Threading { None, Background };

// Runs jobs in order on a thread of its own, or at once where there are no threads. Its destructor
// waits for the job that is running and drops the rest.
class Worker {
 public:
  using Job = std::function<void()>;

  explicit Worker(Threading threading);
  ~Worker();

  void Post(Job job);
  // Puts the job ahead of all that are waiting.
  void PostUrgent(Job job);
  void DropWaiting();
  // Returns when every job is done.
  void Wait();

 private:
  struct Queue;

  void Add(Job job, bool urgent);

  std::unique_ptr<Queue> queue_;  // None without threads.
};

}  // namespace redoubt
