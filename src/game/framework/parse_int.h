#pragma once

#include <string>
#include <string_view>

namespace redoubt {

// The outcome of reading a whole number.
struct ParsedInt {
  enum class Error { None, NotANumber, OutOfRange };

  int value = 0;
  Error error = Error::None;
  std::string message;  // What was wrong, for the log.

  explicit operator bool() const { return error == Error::None; }
};

// Reads a decimal integer with an optional sign, and white space around it.
ParsedInt ParseInt(std::string_view text);

}  // namespace redoubt
