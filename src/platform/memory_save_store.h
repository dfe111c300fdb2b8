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
  void Save(std::string new_text) override { text = std::move(new_text); }
  void Flush() override {}

  std::optional<std::string> text;
  std::optional<std::string> setAside;
};

}  // namespace redoubt
