/*
 * Checks that player progress kept in Preferences survives a restart and that unreadable or
 * out-of-range saved values are repaired when they are loaded. Most tests change PlayerData or
 * write raw keys, call Reboot() and then ask for the singleton again, so what they see has gone
 * through saving and loading. The later tests cover the rounding of money, the daily gift's change
 * of day and what a won level carries over.
 */
#include "game/data/player_data.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "game/config/config_manager.h"
#include "game/data/data_tool.h"
#include "game/data/language.h"
#include "game/player/tank/player_tank_data.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

class PlayerDataTest : public GameTest {
 protected:
  static PlayerData& data() { return PlayerData::Instance(); }
};

TEST(LanguageTest, FollowsTheSystem) {
  // For Chinese the script outranks the region: zh-Hans-HK gives 1 although zh_HK gives 2. Locales
  // without a match, the empty one included, fall back to 3, and kok must not be taken for ko.
  const std::pair<const char*, int> cases[] = {
      {"zh_CN", 1},    {"zh", 1},    {"zh-Hans-HK", 1}, {"zh_TW", 2}, {"zh_HK", 2},
      {"pt_BR", 3},    {"", 3},      {"kok", 3},        {"ja_JP", 4}, {"ko_KR", 5},
      {"de.UTF-8", 6}, {"fr_CA", 7}, {"ru", 8},         {"es_MX", 9}};
  for (const auto& [locale, id] : cases)
    EXPECT_EQ(LanguageOfLocale(locale), LanguageId{id}) << locale;
}

TEST_F(PlayerDataTest, TheFirstStartSavesTheSystemLanguageAndALaterChoiceHolds) {
  EXPECT_EQ(data().mLanguage, LanguageId::English);
  EXPECT_EQ(Preferences::GetInt("language"), 3);
  data().SetLanguage(LanguageId::Korean);
  Reboot();
  EXPECT_EQ(data().mLanguage, LanguageId::Korean);
}

TEST_F(PlayerDataTest, ProgressSurvivesARestart) {
  data().MoneyUp(120.9);
  data().ChangeShopItemState(ShopItemId::Barrage, ShopItemState::Owned);
  data().ChangeShopItemState(ShopItemId::StrongerTank, ShopItemState::Owned);
  data().ChangeShopItemState(ShopItemId::Barrage, ShopItemState::Equipped);
  data().SetTalentLevel(TalentId::WallTime, 1);
  data().SetInGame(true, 57);
  data().SetJoystic(false);
  // Arcade progress is shared between modes, so 12 stored under Hard is read back under Normal
  // below, while Stage keeps its own count and stays at 0.
  DataTool::getInstance().SetUnlockedLevel(GameType::Arcade, GameMode::Hard, 12);
  // Each entry is id|state, in the order in which the items were first changed. Equipping the
  // Barrage rewrites its entry in place, so 7 stays ahead of 1.
  EXPECT_EQ(Preferences::GetString("ShopItemStatus"), "7|2,1|1");

  Reboot();
  EXPECT_EQ(data().Money, 120);
  EXPECT_TRUE(data().IsEquipped(ShopItemId::Barrage));
  EXPECT_EQ(data().GetTalentLevel(TalentId::WallTime), 1);
  EXPECT_TRUE(data().IsInGame);
  EXPECT_EQ(data().InGame, 57);
  EXPECT_FALSE(data().mIsJoystic);
  EXPECT_EQ(DataTool::getInstance().GetUnlockedLevel(GameType::Arcade, GameMode::Normal), 12);
  EXPECT_EQ(DataTool::getInstance().GetUnlockedLevel(GameType::Stage, GameMode::Hard), 0);
}

TEST_F(PlayerDataTest, DamagedShopStringsKeepWhatCanBeRead) {
  const struct {
    const char *saved, *kept;
    size_t errors;
  } cases[] = {
      {" 1|2,,x,3|1 ", "1|2,3|1,9|0", 0}, {"1|2,3|z,4|1", "1|2,9|0", 1},
      {"1|2,1|1,3|1", "1|2,3|1,9|0", 0},  {"1|99999999999,2|1", "9|0", 1},
      {"1|7,2|-1", "1|2,2|0,9|0", 0},
  };
  for (const auto& [saved, kept, errors] : cases) {
    Preferences::SetString("ShopItemStatus", saved);
    Reboot();
    // Changing an item makes the string be written anew from what was loaded, which adds 9|0 to
    // the end of each expected result.
    data().ChangeShopItemState(ShopItemId::ReviveCharge, ShopItemState::NotBought);
    EXPECT_EQ(Preferences::GetString("ShopItemStatus"), kept);
    EXPECT_EQ(game.TakeErrors().size(), errors) << saved;
  }
}

TEST_F(PlayerDataTest, AbsurdSavedValuesAreMadeSane) {
  Preferences::SetInt("language", 99);
  Preferences::SetInt("money", -5);
  Preferences::SetInt("IsInGame", 1);
  Preferences::SetInt("InGameLayer", 104);
  Preferences::SetInt("saveSuperTank", 7);
  Preferences::SetInt("saveDileiCount", -4);
  Preferences::SetInt("unlockedLevel_hard", INT_MAX);
  // The first entry for 5 is cut to the talent's maxLevel, and the later 5|1 does not replace it.
  Preferences::SetString("TalentLevel", "1|-3,5|2000000000,5|1");

  EXPECT_EQ(data().mLanguage, LanguageId::English);
  EXPECT_EQ(data().Money, 0);
  EXPECT_FALSE(data().IsInGame);
  EXPECT_EQ(data().saveSuperTank, 2);
  EXPECT_EQ(data().saveDileiCount, 0);
  EXPECT_EQ(DataTool::getInstance().GetUnlockedLevel(GameType::Stage, GameMode::Hard), 100);
  EXPECT_EQ(data().GetTalentLevel(TalentId::BaseHp), 0);
  EXPECT_EQ(data().GetTalentLevel(TalentId::BarrageInterval),
            ConfigManager::Instance().talentItems.Find(TalentId::BarrageInterval)->maxLevel);
}

TEST_F(PlayerDataTest, TheBalanceInMemoryIsTheOneThatComesBack) {
  const struct {
    int saved, inFlight;
    double change;
    // Money is compared as a float, which can't hold each int: 2147483520 is the largest float
    // below INT_MAX, and 16777217 becomes 16777216. A negative balance counts as 0 before the
    // amount in flight is added, so -5 and 3 give 3.
    float kept;
  } cases[] = {
      {INT_MAX, 400, 0, 2147483520},
      {INT_MAX, 0, 1, 2147483520},
      {16777217, 0, 1, 16777216},
      {2147483000, 400, INT_MAX, 2147483520},
      {5, 0, -1e11, 0},
      {0, 0, 120.9, 120},
      {-5, 3, 0, 3},
  };
  for (const auto& [saved, inFlight, change, kept] : cases) {
    Preferences::SetInt("money", saved);
    Preferences::SetInt("MoneyInFlight", inFlight);
    Reboot();
    data().MoneyUp(change);
    EXPECT_EQ(data().Money, kept) << saved << " + " << inFlight << " + " << change;
    // A second restart must not add the amount in flight again.
    Reboot();
    EXPECT_EQ(data().Money, kept) << saved << " + " << inFlight << " + " << change;
    EXPECT_EQ(Preferences::GetInt("money"), static_cast<int>(kept));
  }
}

TEST_F(PlayerDataTest, TheDailyGiftFallsDueAtMidnight) {
  ASSERT_TRUE(data().toAward);
  data().ClaimDailyGift();
  // Moves the local clock to the last second of the same day: at 10:00:00 the remainder is 36000,
  // and the shift of 50399 leads to 86399.
  game.platform().ShiftLocalTime(86399 - std::fmod(Time::Local(), 86400));
  Reboot();
  EXPECT_FALSE(data().toAward);
  game.platform().ShiftLocalTime(1);
  Reboot();
  EXPECT_TRUE(data().toAward);
}

TEST_F(PlayerDataTest, AWinCarriesTheBarrageOnlyThroughARunWithoutADeath) {
  game.Open("GameSceneNew");
  ASSERT_TRUE(game.RunUntil([] { return data().tankScript != nullptr; }));
  MainTankAData& tank = *data().tankScript;
  data().ChangeShopItemState(ShopItemId::Barrage, ShopItemState::Equipped);
  tank.bDanMu = true;
  tank.bYueyaBullet = true;
  data().nodead = false;

  data().SaveTankData();
  EXPECT_EQ(Preferences::GetInt("saveDanMu"), 1);
  EXPECT_EQ(data().saveYueYaBullet, 0);

  // SaveNextInfo() moves the special bullet from the tank into the save, clearing it on the tank,
  // whereas SaveTankData() above left it unsaved. The barrage is dropped here because nodead is
  // false.
  data().SaveNextInfo();
  EXPECT_EQ(Preferences::GetInt("saveDanMu"), 0);
  EXPECT_EQ(data().saveYueYaBullet, 1);
  EXPECT_EQ(data().saveRotationBullet, 0);
  EXPECT_FALSE(tank.bYueyaBullet);

  data().nodead = true;
  data().SaveNextInfo();
  EXPECT_EQ(Preferences::GetInt("saveDanMu"), 1);
}

}  // namespace
}  // namespace redoubt
