/*
 * Splits a job between waiting helper threads and the caller. One mutex guards the shared state,
 * and one condition variable announces both new jobs and finished ones.
 */
#include "platform/crew.h"

namespace redoubt {

Crew::Crew(int helpers) {
  // Part 0 belongs to the caller of Run.
  for (int part = 1; part <= helpers; ++part) threads_.emplace_back([this, part] { Serve(part); });
}

Crew::~Crew() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Crew::Run(const Job& job) {
  if (threads_.empty()) return job(0);
  {
    const std::scoped_lock lock(mutex_);
    job_ = &job;
    unfinished_ = static_cast<int>(threads_.size());
    ++round_;
  }
  changed_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  // The helpers use the caller's job through a pointer, so Run must not return before the last one
  // is done.
  changed_.wait(lock, [this] { return unfinished_ == 0; });
  job_ = nullptr;
}

void Crew::Serve(int part) {
  unsigned done = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    // Comparing round numbers lets a helper that was not yet waiting at the notification still
    // find the job, and keeps it from running the same job twice.
    changed_.wait(lock, [&] { return stopping_ || round_ != done; });
    if (stopping_) return;
    done = round_;
    const Job& job = *job_;
    lock.unlock();
    job(part);
    lock.lock();
    if (--unfinished_ == 0) changed_.notify_all();
  }
}

}  // namespace redoubt
