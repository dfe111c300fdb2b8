#include <map>

#include "engine/scene/world.h"
#include "playtest/bench/journey.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

// For each path, how many objects and components there are, switched on or off.
using Census = std::map<std::string, size_t>;

void Count(const Object& object, Census& census) {
  census[object.Path()] += 1 + object.components().size();
  for (const Object* child : object.children()) Count(*child, census);
}

Census TakeCensus() {
  Census census;
  Count(World::Get().sceneRoot(), census);
  Count(World::Get().keptRoot(), census);
  return census;
}

using RoundTrips = GameTest;

TEST_F(RoundTrips, BetweenMenuAndBattleLeaveNothingBehind) {
  MapConfig map = DrawMap({"E.....E", "", "BBSSGG", "", "", "", "", ""});
  map.lightTankNum = 4;
  UseMap(2, map);
  PassLogo(game);
  EquipEverything();
  const auto trip = [this] {
    EnterStage(game, 2);
    game.Run(4);
    KillEnemies();
    game.Run(0.1);  // It is left with shots, blasts and coins in the air.
    LeaveStage(game);
    return TakeCensus();
  };

  const Census first = trip();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(trip(), first);
}

}  // namespace
}  // namespace redoubt
