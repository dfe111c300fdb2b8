/*
 * Turns text into an int, or into an error with a message, leaving the digits to std::from_chars.
 */
#include "game/framework/parse_int.h"

#include <charconv>

#include "engine/core/strings.h"

namespace redoubt {

ParsedInt ParseInt(std::string_view text) {
  text = Trim(text);
  std::string_view number = text;
  // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and fails
  // as NotANumber.
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);

  int value = 0;
  const char* const end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Comes before the range test because from_chars reads all the digits even on overflow:
  // "99999999999x" is NotANumber, "99999999999" is OutOfRange.
  if (error == std::errc::invalid_argument || stop != end) {
    return {0, ParsedInt::Error::NotANumber, Concat("\"", text, "\" is not a whole number")};
  }
  if (error == std::errc::result_out_of_range) {
    return {0, ParsedInt::Error::OutOfRange, Concat("\"", text, "\" is out of range")};
  }
  return {value, ParsedInt::Error::None, {}};
}

}  // namespace redoubt
