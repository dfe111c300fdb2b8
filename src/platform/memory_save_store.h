#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/host/save_store.h"

namespace redoubt {

// Preferences that never reach a disk. Hand one store to two games in turn to play a restart.
class MemorySaveStore : public SaveStore {
 public:
  std::optional<std::string> Load(const Check& is_whole) override {
    if (text && !is_whole(*text)) setAside = std::exchange(text, std::nullopt);
    return text;
  }
  void KeepCopy() override { setAside = text; }
  void Save(std::string new_text) override {
    unsaved = std::move(new_text);
    Flush();
  }
  void Flush() override {
    if (!unsaved) return;
    failing_ = full;
    if (!full) text = std::exchange(unsaved, std::nullopt);
  }
  std::optional<Failure> Failing() const override {
    if (!failing_) return std::nullopt;
    return Failure{"/saves", std::make_error_code(std::errc::no_space_on_device)};
  }

  std::optional<std::string> text;
  std::optional<std::string> setAside;
  bool full = false;  // Nothing new is kept while it is set.
  std::optional<std::string> unsaved;

 private:
  bool failing_ = false;
};

}  // namespace redoubt
