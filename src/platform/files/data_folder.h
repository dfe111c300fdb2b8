#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/platform.h"

namespace redoubt {

// The whole of a file; nothing when it can't be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

// The game's data, as a folder on the disk.
class DataFolder : public DataFiles {
 public:
  explicit DataFolder(std::string root) : root_(std::move(root)) {}

  // The folder "data" beside the running program.
  static std::string BesideProgram();

  bool Exists() const;
  std::string PathOf(const std::string& path) const { return root_ + '/' + path; }

  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;

 private:
  std::string root_;
};

}  // namespace redoubt
