#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

  // The objects in the scene that were made from a template.
  static std::vector<Object*> Made(const std::string& name);
  static std::string TextOf(std::string_view path);
  // How often the analytics have been sent a line.
  int Reported(const std::string& line);
  int ShotsFired() { return game.TimesPlayed("主角开火"); }
  // Draws this moment and gives its pixels, row by row.
  std::vector<uint32_t> Picture();
  // Ends the run, and boots the next on what it saved.
  void Reboot();

  Driver game;
};

}  // namespace redoubt
