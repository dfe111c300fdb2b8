// What the shop's items give the tank when a battle starts.

#include <functional>

#include "game/battle/battle_test.h"
#include "game/player/bullets/angled_bullets.h"

namespace redoubt {
namespace {

using EquippedItems = BattleTest;

// Each case pairs an item with a check that returns whether its ability shows. It runs once with
// the item merely owned, where the check must fail, and once with it equipped.
TEST_F(EquippedItems, GiveTheirAbilityAtTheStartOfABattleOnlyWhenEquipped) {
  const auto kill_the_tank = [this] { Shoot(*Director().mPlayerTank, AmyBulletType::Normal, 5); };
  const std::pair<ShopItemId, std::function<bool()>> cases[] = {
      {ShopItemId::AutoFire,
       [this] {
         // Nobody presses fire, so a shot can come only from the item.
         game.Run(2.5);
         return ShotsFired() > 0;
       }},
      {ShopItemId::FireBullets,
       [this] {
         game.TapKey(Key::Space);
         game.Run(1);
         // The map has grass above the tank. Only a burning shot clears it; an ordinary one leaves
         // it standing.
         return Made("Grass1").empty();
       }},
      {ShopItemId::Barrage,
       [this] { return game.RunUntil([] { return Driver::All<BarrageMove>().size() == 6; }, 13); }},
      {ShopItemId::Mines,
       [this] {
         const bool three = TextOf("MineBtn/Badge/Count") == "3";
         game.TapKey(Key::E);
         game.Frame();
         return three && Made("Mine").size() == 1;
       }},
      {ShopItemId::ReviveCharge,
       [this, kill_the_tank] {
         kill_the_tank();
         game.Run(4.5);  // Revived by the run's free charge, and no longer invincible.
         kill_the_tank();
         // Without the item no charge is left for this second death, and the tank is not revived.
         game.Run(1.5);
         return !PlayerRecord().mIsDead && !Driver::IsShown("RevivePanel");
       }},
  };
  for (const auto& [item, shows] : cases) {
    for (const bool equipped : {false, true}) {
      Reboot();
      // Set before StartBattle, since the abilities are handed out as the battle begins.
      Player().ChangeShopItemState(item, equipped ? ShopItemState::Equipped : ShopItemState::Owned);
      StartBattle(game, MapAboveHome({"", "", "   G"}));
      EXPECT_EQ(shows(), equipped)
          << "item " << static_cast<int>(item) << ", equipped " << equipped;
    }
    // The player's items outlast a reboot, so this one is taken back before the next case.
    Player().ChangeShopItemState(item, ShopItemState::NotBought);
  }
}

}  // namespace
}  // namespace redoubt
