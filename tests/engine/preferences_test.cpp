/*
 * Checks what reaches the save text, when it is written and how a damaged text is read. Tests set
 * values through Preferences, run a frame or boot again, and look into the save store kept in
 * memory. To plant a text they quit first, replace it and then boot, because quitting writes
 * pending changes and would overwrite it. A text with faults is copied to setAside before a new
 * one takes its place.
 */
#include "engine/system/preferences.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

#include "engine/host/save_store.h"
#include "platform/memory_save_store.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using SavedPreferences = GameTest;

TEST_F(SavedPreferences, AFramesChangesAreSavedTogetherAndQuittingSavesTheRest) {
  Preferences::SetInt("money", 5);
  Preferences::SetString("items", "7|2");
  // Setting a value writes nothing by itself; the frame's end gathers both changes into one text.
  EXPECT_FALSE(game.saves().text);
  game.Frame();
  EXPECT_THAT(*game.saves().text,
              testing::AllOf(testing::HasSubstr("money"), testing::HasSubstr("7|2")));

  Preferences::SetInt("money", -3);
  // No frame runs after the change to -3, so only the save made on quitting can carry it over.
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
    // The damaged value counts as missing, so the caller's default of 9 comes back.
    EXPECT_EQ(Preferences::GetInt("money", 9), 9);
    EXPECT_EQ(Preferences::GetString("items"), "");
    // A change is needed to have a new text written over the damaged one.
    Preferences::SetInt("money", 1);
    game.Frame();
    // Both money and items have the wrong type, yet one error covers the whole text.
    EXPECT_EQ(game.TakeErrors().size(), 1U);
    EXPECT_EQ(game.saves().setAside, damaged);
    EXPECT_EQ(Preferences::GetInt("language"), 5);
  }
}

// Only whole numbers are saved, so another one was written by something else: it is read as the
// int toward zero, and the file is kept as it was, once. A whole number with a point is whole.
TEST_F(SavedPreferences, NumbersThatAreNoIntsAreReadTowardZeroAndReported) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Fractions are cut toward zero, so -2.5 gives -2 and not -3, and 1e12 is held to the largest
  // int.
  const std::tuple<const char*, int, bool> cases[] = {
      {"12.75", 12, true}, {"-2.5", -2, true}, {"1e12", kMost, true}, {"7.0", 7, false}};
  for (const auto& [number, read, reported] : cases) {
    game.Quit();
    const std::string saved = Concat(R"({"count": )", number, R"(, "language": 5})");
    game.saves().text = saved;
    game.saves().setAside.reset();
    game.Boot();
    EXPECT_EQ(Preferences::GetInt("count"), read) << number;
    Preferences::SetInt("language", 6);
    game.Frame();
    EXPECT_EQ(game.TakeErrors().size(), reported ? 1U : 0U) << number;
    EXPECT_EQ(game.saves().setAside, reported ? std::optional(saved) : std::nullopt) << number;
  }
}

TEST_F(SavedPreferences, ATextTooLongOrTooDeepToBeTheGamesIsDamage) {
  const auto nested = [](int depth) {
    // The enclosing object is itself one level, so only depth - 1 brackets are added. nested(8) is
    // the deepest that is read, and nested(9) is refused whole, so money is 0.
    return Concat(R"({"money": 5, "x": )", std::string(depth - 1, '['), std::string(depth - 1, ']'),
                  "}");
  };
  const std::string money = R"({"money": 5})";
  // Short enough to read, but only without the spaces that saving puts in.
  std::string packed = R"({"money":5)";
  // An entry takes five signs besides the key's digits, so the last one and the closing brace
  // still fit into the 16 bytes left free.
  for (int key = 0; packed.size() < SaveStore::kMostBytes - 16; ++key) {
    packed += Concat(",\"", key, "\":1");
  }
  packed += '}';
  // A text of exactly kMostBytes is read and one byte more is refused. In the last case the
  // brackets stand within a string, past an escaped quote, and must not count as depth.
  const struct {
    std::string text;
    int money;
  } cases[] = {
      {money + std::string(SaveStore::kMostBytes - money.size(), ' '), 5},
      {money + std::string(SaveStore::kMostBytes - money.size() + 1, ' '), 0},
      {packed, 0},
      {nested(8), 5},
      {nested(9), 0},
      {R"({"money": 5, "x": "[[[[[[[[[[[[\"[[[[[["})", 5},
  };
  for (const auto& [text, kept] : cases) {
    game.Quit();
    game.saves().text = text;
    game.Boot();
    EXPECT_EQ(Preferences::GetInt("money"), kept) << text.substr(0, 40);
    game.TakeErrors();
  }
}

// A text that is read again whole, and that one more value would make too long.
TEST_F(SavedPreferences, WhatWouldBeTooLongToReadAgainIsNotSaved) {
  const std::string longest(SaveStore::kMostBytes - 20, 'a');
  Preferences::SetString("x", longest);
  game.Boot();
  const std::string saved = game.saves().text.value_or("");
  ASSERT_LE(saved.size(), SaveStore::kMostBytes);
  ASSERT_EQ(Preferences::GetString("x"), longest);
  Preferences::SetInt("money", 5);
  game.Frame();
  // A second attempt that is too long as well must not add a second error.
  Preferences::SetInt("money", 6);
  game.Frame();
  EXPECT_EQ(game.TakeErrors().size(), 1U);
  game.Boot();
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of the greatest length.
  EXPECT_TRUE(game.saves().text == saved);
  EXPECT_EQ(Preferences::GetInt("money"), 0);
}

}  // namespace
}  // namespace redoubt
