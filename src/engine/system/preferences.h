#pragma once

#include <string>

namespace redoubt {

// The saved integers and strings, by key. All changes of one frame reach the disk together.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
};

}  // namespace redoubt
