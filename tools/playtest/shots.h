#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

// A script that stages moments of the game for `playtest shots`:
//
//   SHOTS(shop) {
//     game.Open("StartScene1");
//     game.Tap("ShopBtn");
//     shoot("shop");
//   }
//
// `game` is booted, in the chosen language and window size, with no scene open.
#define SHOTS(name)                                                        \
  static void Stage_##name(Driver& game, const Shoot& shoot);              \
  static const bool kListed_##name = AddShotScript({#name, Stage_##name}); \
  static void Stage_##name(Driver& game, const Shoot& shoot)

namespace redoubt {

// Takes a picture of this moment under a name.
using Shoot = std::function<void(const std::string& name)>;

// The column and row of the nth thing in a line-up.
inline Vec2 PlaceInRows(int n, int columns) {
  const int row = n / columns;
  return {static_cast<float>(n % columns), static_cast<float>(row)};
}

struct ShotScript {
  std::string name;
  void (*stage)(Driver& game, const Shoot& shoot);
};

bool AddShotScript(ShotScript script);
// By name.
std::vector<ShotScript> ShotScripts();

}  // namespace redoubt
