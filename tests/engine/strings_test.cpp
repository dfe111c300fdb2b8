/*
 * Checks how numbers are written as text and how UTF-8 is taken apart into characters.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Strings, NumbersAreWrittenWithoutNeedlessDecimalsOrExponents) {
  EXPECT_EQ(Concat(1240.0F, ' ', 0.1F, " ", -7, " ", 1e9F), "1240 0.1 -7 1000000000");
}

TEST(Strings, BrokenUtf8NeverSwallowsTheNextCharacter) {
  // The literal is split because "a" is a hex digit and would otherwise extend the escape \xB8.
  std::string_view text =
      "я\xE4\xB8"
      "a坦\xF0";
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  EXPECT_EQ(characters, U"я\uFFFDa坦\uFFFD");
}

}  // namespace
}  // namespace redoubt
