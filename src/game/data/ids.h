#pragma once

// The numbered kinds that tables and saved values refer to. The numbers are stored: keep them.

namespace redoubt {

enum class TalentId {
  BaseHp = 1,
  FreezeTime,
  ShieldTime,
  MineReach,
  BarrageInterval,
  StartingMines,
  WallTime,
  CoinsPerKill,
  ReviveOffers,
};

enum class ShopItemId {
  StrongerTank = 1,
  AutoFire,
  FireBullets,
  Ally1,
  Ally2,
  Ally3,
  Barrage,
  Mines,
  ReviveCharge,
};

enum class ShopItemState { NotBought, Owned, Equipped };

enum class GameType { Stage, Arcade };

enum class GameMode { Normal, Hard };

// Also the column of the language table that holds the language's texts.
enum class LanguageId {
  NotChosen,
  SimplifiedChinese,
  TraditionalChinese,
  English,
  Japanese,
  Korean,
  German,
  French,
  Russian,
  Spanish,
};

inline constexpr int kLanguageCount = static_cast<int>(LanguageId::Spanish);

constexpr bool IsLanguage(LanguageId id) {
  return id >= LanguageId::SimplifiedChinese && id <= LanguageId::Spanish;
}

}  // namespace redoubt
