/*
 * Reads and lists the files below one root folder, reporting failures as empty results instead of
 * throwing.
 */
#include "platform/files/data_folder.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace redoubt {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string text;
  std::array<char, 16384> buffer;
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file)) {
    text.append(buffer.data(), count);
  }
  // A count of zero means either the end or an error, and only this tells them apart, so that half
  // a file never passes for a whole one.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

std::string DataFolder::BesideProgram() {
  char* base = SDL_GetBasePath();
  // SDL's path ends with a separator. Without one, "data" is looked up in the working directory.
  const std::string program_folder = base ? base : "";
  SDL_free(base);
  return program_folder + "data";
}

bool DataFolder::Exists() const {
  std::error_code error;
  return fs::is_directory(root_, error);
}

std::optional<std::string> DataFolder::Read(const std::string& path) const {
  return ReadFile(PathOf(path));
}

std::vector<std::string> DataFolder::List(const std::string& folder) const {
  // The length includes the slash, so the results are relative to the root and can be passed to
  // Read.
  const size_t root_length = PathOf("").size();
  std::vector<std::string> paths;
  std::error_code error;
  // A folder that can't be opened gives the end iterator at once, and so an empty list.
  for (fs::recursive_directory_iterator
           entry(PathOf(folder), fs::directory_options::follow_directory_symlink, error),
       end;
       entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) {
      paths.push_back(entry->path().generic_string().substr(root_length));
    }
  }
  // The file system promises no order, so sorting makes the result the same everywhere.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace redoubt
