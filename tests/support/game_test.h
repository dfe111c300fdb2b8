#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace redoubt {

// A test with a booted game and no scene yet. An error in the log that the test has not taken
// fails it.
class GameTest : public testing::Test {
 protected:
  GameTest() { game.Boot(); }

  void TearDown() override {
    game.Quit();
    for (const std::string& error : game.errors()) ADD_FAILURE() << "Logged: " << error;
  }

  Driver game;
};

}  // namespace redoubt
