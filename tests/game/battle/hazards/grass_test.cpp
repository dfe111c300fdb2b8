
#include "game/battle/hazards/grass.h"
#include "engine/draw/animation_player.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using GrassTest = FieldTest;

TEST_F(GrassTest, SwaysUnderATankBurnsOnlyInFireAndHidesEvenThen) {
  StartBattle(game);
  Director().CreateGrassEx("Grass1", {6, 12});
  const auto& sway = Driver::All<GrassAnimation>().front()->mSprite->Require<AnimationPlayer>();
  PlacePlayer({6, 12});
  game.Frames(3);
  EXPECT_EQ(sway.speed, 1);
  PlacePlayer({2, 5});
  Shoot({6, 10}, DirCode::Up);
  game.Run(0.5);
  EXPECT_EQ(sway.speed, 0);
  EXPECT_EQ(Count("Grass1"), 1);

  Shoot({6, 10}, DirCode::Up, PlayerBulletType::Fire);
  game.Run(0.3);
  EXPECT_EQ(Count("Grass1"), 0);
  EXPECT_EQ(Count("GrassBurning"), 1);
  PlacePlayer({6, 12});
  game.Frames(3);
  EXPECT_TRUE(PlayerMover().mIsInvisible);
}

}  // namespace
}  // namespace redoubt
