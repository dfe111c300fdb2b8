/*
 * Tests the talent panel, where coins buy a draw that raises one talent by a level. Each test
 * prepares coins and levels, opens the panel, and then lets simulated time run, since a draw and a
 * tooltip both take seconds. Totals are compared instead of single talents wherever the draw is
 * free to choose.
 */
#include "game/config/config_manager.h"
#include "game/ui/menu_test.h"

namespace redoubt {
namespace {

class Talents : public MenuTest {
 protected:
  void OpenTalentsWith(int coins) {
    player().MoneyUp(coins);
    OpenMenu();
    Tap("TalentBtn");
  }

  static int Levels() {
    int sum = 0;
    for (const auto& [id, level] : player().talentLevel) sum += level;
    return sum;
  }

  static std::string Price() { return TextOf("Cost/Price"); }

  // Longer than a draw takes, so the panel accepts presses again afterwards.
  static constexpr double kDrawSeconds = 3.5;
};

TEST_F(Talents, EachDrawCostsMoreAndIgnoresPressesUntilItIsOver) {
  OpenTalentsWith(200 + 240 + 280);
  for (const char* price : {"200", "240", "280"}) {
    EXPECT_EQ(Price(), price);
    Tap("LevelUp");
    // Falls in the middle of the draw. The coins cover exactly three draws, so a press that
    // counted would upset the prices, the levels or the balance.
    Tap("LevelUp");
    game.Run(kDrawSeconds);
  }
  Tap("LevelUp");
  EXPECT_TRUE(Driver::IsShown("NoMoney"));
  Reboot();
  EXPECT_EQ(Levels(), 3);
  EXPECT_EQ(player().Money, 0);
}

TEST_F(Talents, ClosingThePanelInMidDrawRaisesAndPaysOnceAndLeavesItWorking) {
  OpenTalentsWith(10000);
  int draws = 0;
  // Closes the panel at once and at two later moments of the draw; the level and the payment must
  // be the same in all three cases.
  for (const double seconds : {0.0, 1.7, 2.8}) {
    game.Tap("LevelUp");
    game.Run(seconds);
    game.TapKey(Key::Back);
    Tap("TalentBtn");
    EXPECT_EQ(Levels(), ++draws);
    EXPECT_EQ(Reported("event talentup"), draws);
    EXPECT_EQ(Price(), std::to_string(200 + 40 * draws));
    EXPECT_FALSE(Driver::IsShown("Highlight") || Driver::IsShown("Flourish"));
  }
  EXPECT_EQ(player().Money, 10000 - 200 - 240 - 280);
}

TEST_F(Talents, TheLastLevelGoesToTheOnlyTalentThatCanRise) {
  for (const auto& [id, talent] : ConfigManager::Instance().talentItems) {
    // Leaves WallTime one level short and everything else full, so the draw has a single possible
    // result.
    player().SetTalentLevel(id, talent.maxLevel - (id == TalentId::WallTime ? 1 : 0));
  }
  OpenTalentsWith(100000);
  Tap("LevelUp");
  game.Run(kDrawSeconds);
  EXPECT_EQ(TextOf("Talent7/Level"), "MAX");
  EXPECT_EQ(Price(), "MAX");
  const float coins = player().Money;
  Tap("LevelUp");
  EXPECT_EQ(player().Money, coins);
}

TEST_F(Talents, TheTooltipKeepsUnlearnedTalentsSecretAndLingers) {
  player().SetTalentLevel(TalentId::BaseHp, 1);
  OpenTalentsWith(0);
  game.Tap("Talent9");
  EXPECT_EQ(TextOf("Tooltip/Heading"), "???");
  EXPECT_TRUE(Driver::Get("Tooltip/Bubble").IsTurned());
  game.Run(1.5);
  game.Press(Driver::PointOf(Driver::Get("Talent1")));
  // Holding keeps the tooltip up past its usual time; it goes about two seconds after the release.
  game.Run(3);
  EXPECT_EQ(TextOf("Tooltip/Heading"), "Sturdy Base");
  game.Release();
  game.Run(1.9);
  EXPECT_TRUE(Driver::IsShown("Tooltip"));
  game.Run(0.2);
  EXPECT_FALSE(Driver::IsShown("Tooltip"));
}

}  // namespace
}  // namespace redoubt
