#include "engine/system/preferences.h"

#include <gmock/gmock.h>

#include "platform/memory_save_store.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using SavedPreferences = GameTest;

TEST_F(SavedPreferences, AFramesChangesAreSavedTogetherAndQuittingSavesTheRest) {
  Preferences::SetInt("money", 5);
  Preferences::SetString("items", "7|2");
  EXPECT_FALSE(game.saves().text);
  game.Frame();
  EXPECT_THAT(*game.saves().text,
              testing::AllOf(testing::HasSubstr("money"), testing::HasSubstr("7|2")));

  Preferences::SetInt("money", -3);
  game.Boot();
  EXPECT_EQ(Preferences::GetInt("money"), -3);
  EXPECT_EQ(Preferences::GetString("items"), "7|2");
}

TEST_F(SavedPreferences, ValuesOfTheWrongTypeAreReportedOnceAndKept) {
  for (const char* money : {"\"lots\"", "[[1]]", "null", "true"}) {
    game.Quit();
    const std::string damaged = Concat(R"({"money": )", money, R"(, "items": 4, "language": 5})");
    game.saves().text = damaged;
    game.saves().setAside.reset();
    game.Boot();
    EXPECT_EQ(Preferences::GetInt("money", 9), 9);
    EXPECT_EQ(Preferences::GetString("items"), "");
    Preferences::SetInt("money", 1);
    game.Frame();
    EXPECT_EQ(game.TakeErrors().size(), 1U);
    EXPECT_EQ(game.saves().setAside, damaged);
    EXPECT_EQ(Preferences::GetInt("language"), 5);
  }
}

}  // namespace
}  // namespace redoubt
