/*
 * Sends each log line to the listener if one is set, else to stderr when its level is high enough.
 * One mutex guards both the listener and the output.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace redoubt {
namespace {

#ifdef NDEBUG
constexpr LogLevel kLowestPrinted = LogLevel::Error;
#else
constexpr LogLevel kLowestPrinted = LogLevel::Info;
#endif

std::mutex log_mutex;
Log::Listener log_listener;

}  // namespace

Log::Listener Log::Redirect(Listener listener) {
  const std::scoped_lock lock(log_mutex);
  return std::exchange(log_listener, std::move(listener));
}

void Log::Write(LogLevel level, const std::string& line) {
  const std::scoped_lock lock(log_mutex);
  if (log_listener) {
    // Runs with the mutex held, so a listener must not log or call Redirect itself.
    log_listener(level, line);
  } else if (level >= kLowestPrinted) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kNames[static_cast<int>(level)], line.c_str());
  }
}

void Fatal(const char* what) {
  std::fprintf(stderr, "fatal: %s\n", what);
  std::abort();
}

}  // namespace redoubt
