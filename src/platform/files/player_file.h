#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace redoubt {

// What a file that the game keeps for the player holds: nothing when it is surely not there, and a
// problem when it is there but can't be read. Only a plain file is read, and nothing waits on one:
// a named pipe or a device in its place is no file of the game's. A file longer than `most_bytes`
// is read only far enough to show that it is.
struct PlayerFile {
  std::optional<std::string> text;
  std::string problem;  // Empty when it could be read, or is absent.
};
PlayerFile ReadPlayerFile(const std::string& path, size_t most_bytes);

// Writes the file anew, creating its folder: afterwards it holds either all of the new text or all
// of the old, even after a power cut.
std::error_code ReplacePlayerFile(const std::string& path, const std::string& text);

}  // namespace redoubt
