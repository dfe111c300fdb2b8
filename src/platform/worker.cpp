/*
 * Keeps a queue of jobs that one thread takes from the front, or, without a queue, runs each job
 * inside the call that posts it. One mutex guards the jobs and both flags, and one condition
 * variable wakes the thread as well as those in Wait.
 */
#include "platform/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace redoubt {

struct Worker::Queue {
  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !jobs.empty(); });
      // Tested before the jobs, so those still waiting are dropped.
      if (stopping) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      // Set under the lock that took the job, so Wait never sees an empty queue while a job is in
      // hand.
      busy = true;
      lock.unlock();
      // The job and all it holds are destroyed before busy is cleared, and so before Wait returns.
      std::exchange(job, nullptr)();
      lock.lock();
      busy = false;
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool busy = false;
  bool stopping = false;
  // Declared last, because Run uses the members above as soon as the thread starts.
  std::thread thread{[this] { Run(); }};
};

Worker::Worker(Threading threading)
    : queue_(threading == Threading::Background ? std::make_unique<Queue>() : nullptr) {}

Worker::~Worker() {
  if (!queue_) return;
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->stopping = true;
  }
  queue_->changed.notify_all();
  queue_->thread.join();
}

void Worker::Post(Job job) { Add(std::move(job), false); }

void Worker::PostUrgent(Job job) { Add(std::move(job), true); }

void Worker::Add(Job job, bool urgent) {
  if (!queue_) return job();
  const std::scoped_lock lock(queue_->mutex);
  // Of two waiting urgent jobs, the one posted later runs first.
  queue_->jobs.insert(urgent ? queue_->jobs.begin() : queue_->jobs.end(), std::move(job));
  queue_->changed.notify_all();
}

void Worker::DropWaiting() {
  if (!queue_) return;
  const std::scoped_lock lock(queue_->mutex);
  queue_->jobs.clear();
}

// A job must not call this on its own worker: it would wait for itself.
void Worker::Wait() {
  if (!queue_) return;
  std::unique_lock lock(queue_->mutex);
  queue_->changed.wait(lock, [this] { return !queue_->busy && queue_->jobs.empty(); });
}

}  // namespace redoubt
