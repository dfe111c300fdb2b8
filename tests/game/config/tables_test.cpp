/*
 * Feeds small hand-written tables to the config readers and checks both what they keep and what
 * they refuse. The fixture replaces the game's own files through the headless platform, and
 * loading then runs over obstacles, maps, shop items, talents and texts in that order. Bad input
 * has to leave a message in the error log, which the tests empty after each step so that one case
 * cannot answer for another.
 */
#include <gmock/gmock.h>

#include "engine/core/generator.h"
#include "game/config/config_manager.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Irregular on purpose: a comment line, an empty comment, spaces around a name, a plus sign, both
// kinds of line ending and no newline at the end must all be accepted.
constexpr const char* kObstacles = "#,id\n2, Brick1 ,-,2,+0,1,1,1\r\n#\n6,Door1,-,4,3,0,1,1";
constexpr const char* kShop = "9,R,N,about nine,1,1200,a,b,c\n1,S,M,about one,2,800,d,e,f";
constexpr const char* kTalents = "4,icon,name,about,lit,3";
constexpr const char* kTexts = "#|x\nkey|1|2| three, 3 |4|5|6|7|8|9";
constexpr const char* kMap =
    "#,idea\n2, song ,1,2,3,4, 5|6|7|8 , 2=1 | 5=3 ,1023,6,9\n"
    "6, 7,-2, 6,-3,2,2,2,2,2,2,2,2,6,0\n"
    "3, 7,-1, 0, 0,0,0,0,0,0,0,0,0,0,0";

class TablesTest : public GameTest {
 protected:
  TablesTest() { LayTables(); }

  void LayTables() {
    Lay("Obstacle", kObstacles);
    Lay("ShopItem", kShop);
    Lay("TalentItem", kTalents);
    Lay("Language", kTexts);
    // Hides the real maps, so that the tests depend on map2 alone. It has to be laid after this
    // loop, which hides that file too.
    for (int id = 1; id <= 103; ++id) game.platform().HideFile(Concat("Config/map", id, ".txt"));
    Lay("map2", kMap);
  }
  void Lay(const std::string& table, const std::string& text) {
    game.platform().AddFile("Config/" + table + ".txt", text);
  }
  static ConfigManager& config() { return ConfigManager::Instance(); }
};

TEST_F(TablesTest, RowsKeepTheirFileOrderAndFields) {
  EXPECT_TRUE(config().LoadConfigs());
  EXPECT_EQ(config().GetMapObjectById(2)->resName, "Brick1");
  EXPECT_EQ(config().GetMapObjectById(3), nullptr);
  // Item 9 stands before item 1 in the text, so the first entry shows that the table keeps the
  // file's order and does not sort by id.
  const ShopItem& first = config().shopItems.begin()->second;
  EXPECT_EQ(first.shopId, ShopItemId::ReviveCharge);
  EXPECT_EQ(first.description, "about nine");
  EXPECT_EQ(first.cost, 1200);
  EXPECT_EQ(config().talentItems.Find(TalentId::MineReach)->maxLevel, 3);
}

TEST_F(TablesTest, TextsStandAsWrittenAndFallBackToTheKey) {
  // Fields are split at bars alone, so the comma and the outer spaces belong to the text.
  EXPECT_EQ(Localized("key"), " three, 3 ");
  PlayerData::Instance().SetLanguage(LanguageId::Spanish);
  EXPECT_EQ(Localized("key"), "9");
  EXPECT_EQ(Localized("other"), "other");
  // A row has nine texts, so language 10 has none and the key itself comes back.
  EXPECT_EQ(config().GetLocaliztionStrById(LanguageId{10}, "key"), "key");
}

TEST_F(TablesTest, AMapFillsItsHeaderAndItsCellLists) {
  const MapConfig& map = *config().GetMapConfigById(2);
  EXPECT_EQ(map.bgMusic, "song");
  // The last three counts before the boss come from the single field 1023: its last digit 3, the
  // next digit 2, and the 10 that remains.
  EXPECT_THAT((std::vector{map.goldNum, map.boomTongNum, map.StomeNum, map.ciBallNum,
                           map.lightTankNum, map.noralTankNum, map.middleTankNum, map.hardTankNum,
                           map.paoTaiNum1, map.paoTaiNum2, map.paoTaiNum3, map.bossId, map.boxId}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 3, 2, 10, 6, 9));
  EXPECT_THAT(std::vector(map.teshuTanks.begin(), map.teshuTanks.end()),
              ElementsAre(std::pair(2, 1), std::pair(5, 3)));
  // The unknown code 7 is an empty cell, but free only above the home rows.
  EXPECT_THAT(map.freeGrids, ElementsAre(70, 83));
  EXPECT_EQ(map.mapitems[28].typeId, 0);
  EXPECT_THAT(map.armyBorns, ElementsAre(71));
  EXPECT_THAT(*map.cacheTrans.Find(3), ElementsAre(72, 82));
  EXPECT_EQ(map.mapitems[74].objConfig, config().GetMapObjectById(2));

  // A map whose file is absent still exists, but empty; 103 is the last id.
  EXPECT_THAT(config().GetMapConfigById(103)->freeGrids, IsEmpty());
  EXPECT_EQ(config().GetMapConfigById(104), nullptr);
}

TEST_F(TablesTest, ABadMapLineCostsOnlyTheRestOfThatMap) {
  // Each copy of this row has a spawn cell at both ends. The bad line goes between two copies: if
  // reading stops there, 2 spawn cells remain; if it goes on, the last case adds its own one,
  // giving 2 + 1 + 2 = 5.
  const std::string row = "5,-2,0,0,0,0,0,0,0,0,0,0,0,0,-2";
  const struct {
    std::string line;
    size_t spawn_cells;
  } cases[] = {
      {"", 2},
      {"#comment", 2},
      {"25" + row.substr(1), 2},
      {"1,,0,0,0,0,1|2|3,,0,0,0", 2},
      {"1,,0,0,0,0,1|2|3|4,1=2=3,0,0,0", 2},
      {"1,,x,0,0,0,1|2|3|4,,0,0,0", 2},
      {"6,x,0,0,0,0,0,0,0,0,0,0,0,0,-2", 5},  // A bad cell costs only itself.
  };
  config();
  for (const auto& [line, spawn_cells] : cases) {
    SCOPED_TRACE(line);
    Lay("map2", row + "\n" + line + "\n" + row);
    // A bad line inside a map is logged, yet the loading as a whole succeeds.
    EXPECT_TRUE(config().LoadConfigs());
    EXPECT_EQ(config().GetMapConfigById(2)->armyBorns.size(), spawn_cells);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("LoadMap Config/map2   error!!")));
  }
}

TEST_F(TablesTest, ABadTableIsLoggedAndEndsTheLoadingButKeepsWhatWasRead) {
  const std::string missing = "(missing)";
  const struct {
    std::string table, text, first_error;
    std::vector<size_t> rows;  // Obstacles, maps, shop items, talents, texts.
  } cases[] = {
      {"Obstacle", Concat(kObstacles, "\n"), "Load Obstacle   error!! 1", {2, 0, 0, 0, 0}},
      {"Obstacle", Concat(kObstacles, "\n2,B,-,2,0,1,1,1"), "Load Obstacle", {2, 0, 0, 0, 0}},
      {"Obstacle", missing, "The table Config/Obstacle", {0, 0, 0, 0, 0}},
      {"map2", "1,,0,0,0,0,0|0|0|0,2=1|2=1,0,0,0", "LoadMap Config/map2", {2, 1, 0, 0, 0}},
      {"map2", "5,2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0", "LoadMap Config/map2", {2, 1, 0, 0, 0}},
      {"ShopItem",
       Concat(kShop, "\n3,,,,1,dear,,,"),
       "Load shopitem ss 3  error!!",
       {2, 103, 2, 0, 0}},
      {"TalentItem", "5,,,,,99999999999", "Load talentItem ss 5, ", {2, 103, 2, 0, 0}},
      {"Language",
       Concat(kTexts, "\nshort|1"),
       "Load language   error!! 2 short",
       {2, 103, 2, 1, 1}},
      {"Language", Concat(kTexts, "\n", kTexts), "Load language", {2, 103, 2, 1, 1}},
  };
  // A new game for each case, with good tables laid first, so that the counts start from nothing
  // and just one table is bad.
  for (const auto& [table, text, first_error, rows] : cases) {
    SCOPED_TRACE(text);
    game.Quit();
    game.Boot();
    LayTables();
    Lay(table, text);
    if (text == missing) game.platform().HideFile("Config/" + table + ".txt");

    EXPECT_FALSE(config().LoadConfigs());
    // The zeros show where loading stopped: with a bad map2, both obstacles and map 1 are in, and
    // nothing after them was read.
    EXPECT_EQ((std::vector{config().mapObstacles.size(), config().mapconfigs.size(),
                           config().shopItems.size(), config().talentItems.size(),
                           config().languages[LanguageId::English].size()}),
              rows);
    EXPECT_THAT(game.TakeErrors().at(0), StartsWith(first_error));
  }
}

TEST_F(TablesTest, DamagedTextsAreNeverRejectedInSilence) {
  ObstacleTable obstacles;
  ASSERT_TRUE(ReadObstacleTable(kObstacles, obstacles));
  // The fixed seed makes a failing round repeat exactly.
  Generator dice(7);
  const auto damaged = [&dice](std::string text) {
    constexpr std::string_view kPieces[] = {",", "|", "=",          "\n",  "-",
                                            "#", "",  "9999999999", "\xff"};
    for (int cut = 0; cut < 2; ++cut) {
      // Replaces one character by a piece; the empty piece deletes it. Two cuts cannot empty these
      // texts, so the modulus is never zero.
      text.replace(dice.Bits() % text.size(), 1, kPieces[dice.Bits() % std::size(kPieces)]);
    }
    return text;
  };
  // Holds in both directions: a refused table must log something, and an accepted one must log
  // nothing.
  const auto expect_logged = [this](bool read) { EXPECT_EQ(read, game.TakeErrors().empty()); };
  for (int round = 0; round < 2000; ++round) {
    ShopTable shop;
    LanguageTable texts;
    MapConfig map;
    expect_logged(ReadShopTable(damaged(kShop), shop));
    expect_logged(ReadLanguageTable(damaged(kTexts), texts));
    const bool goes_on = map.Read(damaged(kMap), "map", obstacles);
    // Maps are looser: a bad cell is logged while reading goes on, so only a refusal without a
    // message counts as wrong.
    EXPECT_TRUE(!game.TakeErrors().empty() || goes_on);
    for (const int cell : map.freeGrids) EXPECT_LT(static_cast<size_t>(cell), map.mapitems.size());
  }
}

}  // namespace
}  // namespace redoubt
