#pragma once

#include <functional>
#include <string>

#include "engine/core/strings.h"

namespace redoubt {

enum class LogLevel { Info, Warning, Error };

// The three-level log; safe on any thread. Errors go to stderr, the rest only in a debug build.
// The pieces of a line are joined as by Concat.
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  template <class... Pieces>
  static void Info(const Pieces&... pieces) {
    Write(LogLevel::Info, Concat(pieces...));
  }
  template <class... Pieces>
  static void Warning(const Pieces&... pieces) {
    Write(LogLevel::Warning, Concat(pieces...));
  }
  template <class... Pieces>
  static void Error(const Pieces&... pieces) {
    Write(LogLevel::Error, Concat(pieces...));
  }

  // Sends every line to `listener` instead of stderr, and returns the listener it replaces.
  static Listener Redirect(Listener listener);

 private:
  static void Write(LogLevel level, const std::string& line);
};

// Ends the program over a mistake in its own code.
[[noreturn]] void Fatal(const char* what);

}  // namespace redoubt
