#include "game/battle/base.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

// The first stages leave a new player time to find the controls.
class OpeningStage : public testing::TestWithParam<int> {};

TEST_P(OpeningStage, TheBaseOfAnIdlePlayerStandsForFifteenSeconds) {
  constexpr uint64_t kSeeds = 10;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver game({.seed = seed});
    game.Boot();
    const GameMode mode = seed % 2 == 0 ? GameMode::Hard : GameMode::Normal;
    const auto& base =
        StartStage(game, {.mapId = GetParam(), .mode = mode}).mPlayerBase->Require<BaseData>();
    const auto has_fallen = [&] {
      PlayerRecord().wudi = true;  // Its death would freeze the enemies.
      return base.mIsDead;
    };
    EXPECT_FALSE(game.RunUntil(has_fallen, 15)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, OpeningStage, testing::Range(1, 11),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace redoubt
