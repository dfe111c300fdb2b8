/*
 * Checks that grass hides and sways for the player standing in it, and that it stops hiding once
 * fire or a blast has removed it. Hiding is read from the player's mIsInvisible flag, a few frames
 * after each placement so that contacts can settle.
 */
#include <functional>

#include "engine/draw/animation_player.h"
#include "game/battle/hazards/drum.h"
#include "game/battle/hazards/grass.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using GrassTest = FieldTest;

TEST_F(GrassTest, SwaysUnderATankBurnsOnlyInFireAndThenHidesNoMore) {
  StartBattle(game);
  Director().CreateGrassEx("Grass1", {6, 12});
  const auto& sway = Driver::All<GrassAnimation>().front()->mSprite->Require<AnimationPlayer>();
  PlacePlayer({6, 12});
  game.Frames(3);
  EXPECT_EQ(sway.speed, 1);
  PlacePlayer({2, 5});
  Shoot({6, 10}, DirCode::Up);
  // The tank has left, so the swaying stops, and an ordinary bullet passes without burning the
  // grass.
  game.Run(0.5);
  EXPECT_EQ(sway.speed, 0);
  EXPECT_EQ(Count("Grass1"), 1);

  Shoot({6, 10}, DirCode::Up, PlayerBulletType::Fire);
  game.Run(0.3);
  EXPECT_EQ(Count("Grass1"), 0);
  EXPECT_EQ(Count("GrassBurning"), 1);
  PlacePlayer({6, 12});
  game.Frames(3);
  EXPECT_FALSE(PlayerMover().mIsInvisible);
}

TEST_F(GrassTest, GrassThatABlastTakesAwayHidesNoMore) {
  StartBattle(game);
  PlayerRecord().SetProtectorZhao(true, 60);  // It stands in the drum's blast.
  const std::function<void(Vec2)> blasts[] = {
      [](Vec2 cell) {  // Boss 5's storm orb clears the ground.
        SpawnPooled("BossBullet/BossBrikBoom", grid::PointOf(cell), Director().mAmyTankBG);
      },
      [this](Vec2 cell) {
        Director().CreateDrum("Drum1", cell + Vec2{1, 0});
        game.Frames(2);
        Driver::All<DrumBeAttData>().back()->mHp = 0;
      },
  };
  Vec2 cell{3, 12};
  for (const auto& blast : blasts) {
    Director().CreateGrassEx("Grass1", cell);
    PlacePlayer(cell);
    game.Frames(2);
    ASSERT_TRUE(PlayerMover().mIsInvisible);
    blast(cell);
    // The player has not moved, so the flag must clear because the grass went, not because the
    // tank left it.
    game.Run(0.2);
    EXPECT_EQ(Count("Grass1"), 0);
    EXPECT_FALSE(PlayerMover().mIsInvisible);
    // The next blast gets fresh ground four rows up, clear of what the first one did.
    cell += Vec2{0, 4};
  }
}

// As on the tutorial's field, where one patch spans several cells.
TEST_F(GrassTest, EachTileOfAWidePatchHidesUntilItBurns) {
  StartBattle(game);
  // Two by two tiles around this centre cover columns 6 and 7 in rows 12 and 13.
  Director().CreateGrass("Grass1", grid::PointOf({6.5F, 12.5F}), 2, 2);
  const auto hidden_at = [this](Vec2 cell) {
    PlacePlayer(cell);
    game.Frames(2);
    return PlayerMover().mIsInvisible;
  };
  EXPECT_TRUE(hidden_at({7, 12.5F}));
  EXPECT_TRUE(hidden_at({6.5F, 12.5F}));

  PlacePlayer({2, 5});
  Shoot({7, 9}, DirCode::Up, PlayerBulletType::Fire);
  game.Run(0.5);
  // The fire runs up column 7 and burns both of its tiles, leaving the two in column 6.
  ASSERT_EQ(Count("Grass1"), 2);
  EXPECT_FALSE(hidden_at({7, 12.5F}));
  EXPECT_TRUE(hidden_at({6, 12.5F}));
}

}  // namespace
}  // namespace redoubt
