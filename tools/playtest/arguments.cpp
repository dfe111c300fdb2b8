/*
 * Takes a command's words apart by removing whatever a call recognises from one shared list.
 * Options and flags are found wherever they stand, while Word takes the front one, so the order of
 * calls matters. ExpectNoMore comes at the end and turns any leftover into an error.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/strings.h"

namespace redoubt {
namespace {

int ToNumber(std::string_view text) {
  int number = 0;
  // The whole text must be a number that fits an int: "12x" stops early at the x, and an empty
  // text or one out of range sets the error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(Concat('"', text, "\" is not a whole number"));
  }
  return number;
}

}  // namespace

// Repeats of the flag go too, so none is left for ExpectNoMore.
bool Arguments::Flag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Arguments::Option(std::string_view name) {
  const auto found = std::ranges::find(words_, name);
  if (found == words_.end()) return std::nullopt;
  if (found + 1 == words_.end()) throw std::invalid_argument(Concat(name, " needs a value"));
  // Copied before the erase, which moves or destroys the words that found points at.
  std::string value = *(found + 1);
  words_.erase(found, found + 2);
  return value;
}

int Arguments::Number(std::string_view name, int fallback) {
  const std::optional<std::string> value = Option(name);
  return value ? ToNumber(*value) : fallback;
}

std::pair<int, int> Arguments::Pair(std::string_view name, char separator,
                                    std::pair<int, int> fallback) {
  const std::optional<std::string> value = Option(name);
  if (!value) return fallback;
  const std::vector<std::string_view> halves = Split(*value, separator);
  // "540x960" gives two halves, but "540" gives one and is refused.
  if (halves.size() != 2) throw std::invalid_argument(Concat(name, " takes A", separator, 'B'));
  return {ToNumber(halves[0]), ToNumber(halves[1])};
}

std::string Arguments::Word(std::string_view what) {
  // A dashed word here is an option that no call has taken, not the value that is wanted.
  if (words_.empty() || words_.front().starts_with("--")) {
    throw std::invalid_argument(Concat(what, " is missing"));
  }
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

void Arguments::ExpectNoMore() const {
  if (!words_.empty()) throw std::invalid_argument(Concat("what is \"", words_.front(), "\"?"));
}

}  // namespace redoubt
