#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace redoubt {

// The words after a command's name. Each call takes some away; one that makes no sense throws.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool Flag(std::string_view name);
  std::optional<std::string> Option(std::string_view name);
  int Number(std::string_view name, int fallback);
  // "--size 540x960", "--maps 1-10"
  std::pair<int, int> Pair(std::string_view name, char separator, std::pair<int, int> fallback);
  // The first word that is left; take the options first.
  std::string Word(std::string_view what);
  void ExpectNoMore() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace redoubt
