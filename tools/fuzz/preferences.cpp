// Starts from any text as the saved game, and saves it again.

#include "engine/system/preference_table.h"
#include "fuzz/fuzzing.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "platform/memory_save_store.h"

namespace redoubt {
namespace {

// These rules must hold for a player read from any text at all, so they are checked before the
// fuzzer changes anything.
void DemandSane(const PlayerData& player) {
  Demand(player.Money >= 0, "the balance is negative");
  Demand(IsLanguage(player.mLanguage), "there is no such language");
  // InGame counts just while IsInGame is set; otherwise it may hold any number.
  Demand(!player.IsInGame || IsStage(player.InGame), "the resume point is no stage");
  Demand(player.saveSuperTank >= 0 && player.saveSuperTank <= 2, "there is no such tank level");
  for (const auto& [id, level] : player.talentLevel) {
    Demand(level >= 0 && level < 100, "a talent's level is absurd");
  }
  for (const auto& [id, state] : player.shopitemState) {
    Demand(state >= ShopItemState::NotBought && state <= ShopItemState::Equipped,
           "there is no such state of a shop item");
  }
  // Zero passes as well, for a player with no best stage yet.
  const int best = DataTool::getInstance().GetUnlockedLevel(player.gameType, player.gameMode);
  Demand(best == 0 || IsStage(best), "the best stage is no stage");
}

PlayerData Load() {
  // A fresh table drops the values of the load before. Without it the second load could be
  // answered from memory, and the comparison would prove nothing about saving.
  PreferenceTable::Get() = PreferenceTable();
  return {};
}

}  // namespace

void Fuzz(Driver& game, std::string_view text) {
  game.saves().text = text;
  PlayerData player = Load();
  DemandSane(player);

  player.MoneyUp(1);
  player.AddFeedBackCount();
  player.SetTalentLevel(TalentId::BaseHp, 1);
  player.ChangeShopItemState(ShopItemId::Mines, ShopItemState::Owned);
  // This must come before the second Load, which throws the table away.
  PreferenceTable::Get().Commit();

  game.TakeErrors();
  const PlayerData next = Load();
  // The balance depends on the input, so it is compared with the first player's and not with a
  // fixed sum.
  Demand(next.Money == player.Money && next.GetTalentLevel(TalentId::BaseHp) == 1 &&
             next.GetShopItemState(ShopItemId::Mines) == ShopItemState::Owned,
         "what was saved did not come back");
}

}  // namespace redoubt
