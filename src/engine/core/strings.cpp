/*
 * Formats floating-point numbers and takes text apart by moving views along it, without copying,
 * so that the pieces last only as long as the caller's text.
 */
#include "engine/core/strings.h"

#include <array>
#include <bit>
#include <charconv>

namespace redoubt {
namespace {

template <class Number>
std::string ShortestDecimal(Number value) {
  std::array<char, 400> digits{};  // The largest double has 309.
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  // to_chars writes no closing zero, so the text is bounded by the end that it returns.
  return {digits.data(), result.ptr};
}

}  // namespace

std::string ToString(float value) { return ShortestDecimal(value); }
std::string ToString(double value) { return ShortestDecimal(value); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    // Without another separator, end is npos and substr takes the whole rest. "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty piece.
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xE2 has three, so two more bytes
  // follow. A single one marks a continuation byte, which can't come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in the text, so that the next call reads it as a
    // character of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace redoubt
