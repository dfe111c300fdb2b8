/*
 * Buys one item with the exact price or one coin less, and checks the button, the balance and the
 * item's state.
 */
#include "game/config/config_manager.h"
#include "game/ui/menu_test.h"

namespace redoubt {
namespace {

class Shop : public MenuTest {
 protected:
  void OpenShopWith(int coins_over_price) {
    // The offset is added to the configured cost, so the tests hold if the price changes.
    player().MoneyUp(ConfigManager::Instance().shopItems.Find(kItem)->cost + coins_over_price);
    OpenMenu();
    Tap("ShopBtn");
  }

  static constexpr ShopItemId kItem = ShopItemId::StrongerTank;
};

TEST_F(Shop, TheExactPriceBuysAnItemWhichIsThenEquippedAndUnequipped) {
  OpenShopWith(0);
  // The first tap buys and the other three toggle, which leaves the item equipped for the check
  // after the reboot.
  for (const char* caption : {"Equip", "Unequip", "Equip", "Unequip"}) {
    Tap("SuperTank/Buy");
    EXPECT_EQ(TextOf("SuperTank/Buy/Label"), caption);
    EXPECT_FALSE(Driver::IsShown("SuperTank/Coin"));
  }
  EXPECT_EQ(Reported("event shopbuy"), 1);
  Reboot();
  EXPECT_EQ(player().Money, 0);
  EXPECT_TRUE(player().IsEquipped(kItem));
}

TEST_F(Shop, OneCoinShortShowsANoticeThatASecondPressDoesNotExtend) {
  OpenShopWith(-1);
  const float coins = player().Money;
  game.Tap("SuperTank/Buy");
  game.Run(1.5);
  game.Tap("SuperTank/Buy");
  EXPECT_TRUE(Driver::IsShown("NoMoney"));
  // Now 2.1 s after the first press but 0.6 s after the second, so a restarted notice would still
  // show.
  game.Run(0.6);
  EXPECT_FALSE(Driver::IsShown("NoMoney"));
  EXPECT_EQ(player().Money, coins);
  EXPECT_EQ(player().GetShopItemState(kItem), ShopItemState::NotBought);
}

}  // namespace
}  // namespace redoubt
