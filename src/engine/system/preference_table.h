#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace redoubt {

// What stands behind Preferences: the values in memory, and their text on the disk.
class PreferenceTable {
 public:
  using Entry = std::variant<int, std::string>;

  struct Contents {
    std::map<std::string, Entry> entries;
    bool complete = true;  // Every value of the text could be taken as it was.
  };

  // Nothing unless the text is a JSON object.
  static std::optional<Contents> Parse(std::string_view text);
  static PreferenceTable& Get();

  PreferenceTable();

  template <class T>
  T Read(const std::string& key, const T& fallback) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    NoteDamage();
    return fallback;
  }
  void Write(const std::string& key, Entry value);
  // Hands the changes since the last call to the platform, as one.
  void Commit();

 private:
  void NoteDamage();

  std::map<std::string, Entry> entries_;
  bool changed_ = false;
  bool damaged_ = false;
  bool too_long_ = false;
};

}  // namespace redoubt
