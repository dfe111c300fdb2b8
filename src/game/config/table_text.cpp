/*
 * Cuts a text at line ends, then at the separator. The fields are views, so the text must outlive
 * them.
 */
#include "game/config/table_text.h"

#include <utility>

#include "engine/core/strings.h"

namespace redoubt {

std::vector<TableLine> SplitTable(std::string_view text, char separator) {
  std::vector<TableLine> lines;
  for (const std::string_view line : Split(text, '\n')) {
    std::vector<std::string_view> fields = Split(line, separator);
    // The field has to be exactly "#": a line that starts with "#1" is kept as data.
    if (fields.front() != "#") lines.push_back({line, std::move(fields)});
  }
  return lines;
}

}  // namespace redoubt
