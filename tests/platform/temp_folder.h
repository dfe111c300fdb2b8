#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace redoubt {

// An empty folder that goes away with the test.
class TempFolder {
 public:
  TempFolder() : path_((std::filesystem::temp_directory_path() / "redoubt-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) std::abort();
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + '/' + name; }

 private:
  std::string path_;
};

}  // namespace redoubt
