#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace redoubt {

// The shortest text that reads back as the same number; a whole number has no decimals.
std::string ToString(float value);
std::string ToString(double value);

// Texts and numbers joined into one string: Concat("level", 7) is "level7".
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::is_floating_point_v<Piece>) {
      text += ToString(piece);
    } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// `text` without the white space at its ends.
std::string_view Trim(std::string_view text);

// Takes the first character off a UTF-8 text that is not empty. A bad byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace redoubt
