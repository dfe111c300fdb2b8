#pragma once

#include <string>

#include "game/data/ids.h"

namespace redoubt {

// Accessors of the saved values that are read when they are needed rather than kept.
class DataTool {
 public:
  static DataTool& getInstance();

  // The map id of the highest stage won; 0 for none. An arcade run has one for both modes.
  void SetUnlockedLevel(GameType type, GameMode mode, int level);
  int GetUnlockedLevel(GameType type, GameMode mode) const;

  void SetMoney(int money);
  int GetMoney() const;

  void SetLanguage(LanguageId language);
  // Until a language has been saved, the system's language is taken and saved.
  LanguageId GetLanugage();

  // 0 or below: the game starts in the guide scene.
  int GetGuildState() const;

  void SaveShopItemStatus(const std::string& str);
  void SaveTalentLevel(const std::string& str);
  std::string GetShopItemStatus() const;
  std::string GetTalentLevels() const;
};

}  // namespace redoubt
