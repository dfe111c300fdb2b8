#pragma once

#include <string_view>
#include <vector>

namespace redoubt {

// One line of a table that is not a comment. It points into the table's text.
struct TableLine {
  std::string_view text;
  std::vector<std::string_view> fields;
};

// Splits a table into lines and fields, leaving out the lines whose first field is "#".
std::vector<TableLine> SplitTable(std::string_view text, char separator);

}  // namespace redoubt
