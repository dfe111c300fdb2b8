#pragma once

#include <string>
#include <string_view>

#include "game/framework/mono_singleton.h"

namespace redoubt {

// Gives texts in the player's language. The keys are the Chinese source texts.
class LocalizionManager final : public QV_MonoSingleton<LocalizionManager> {
 public:
  // The key itself when it has no text.
  std::string GetString(std::string_view str) const;
  // The texts are the ConfigManager's, so there is nothing to load.
  void LoadConfigs() {}

 private:
  void OnCreate() override { TakeOverForTheRun(); }
};

// The short form of GetString.
std::string Localized(std::string_view key);

}  // namespace redoubt
