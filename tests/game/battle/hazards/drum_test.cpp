
/*
 * Blows up drums, by a shot or by setting their health to 0, and looks at what is left around them
 * a few frames later. Objects are placed in cell coordinates, with fractions where something has
 * to stand partly inside the blast's area.
 */
#include "game/battle/hazards/drum.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/data/player_data.h"
#include "game/enemies/turrets/turret_data.h"
#include "support/field_test.h"

namespace redoubt {
namespace {

using DrumTest = FieldTest;

TEST_F(DrumTest, ARowGoesOffAsAChainOneAfterAnother) {
  StartBattle(game);
  for (const float column : {4.0F, 5.0F, 6.0F, 7.0F, 10.0F})
    Director().CreateDrum("Drum1", {column, 12});
  const size_t fixed = MyCollider2DClass::Instance().mDontMoveThings.size();
  Shoot({4, 9}, DirCode::Up);
  ASSERT_TRUE(game.RunUntil([] { return Count("Drum1") < 5; }, 1));
  // The first drum is already gone here. One more follows in each frame, until only the drum in
  // column 10 is left, too far from column 7 for the chain to reach.
  for (const int left : {4, 3, 2, 1, 1}) {
    EXPECT_EQ(Count("Drum1"), left);
    game.Frame();
  }
  EXPECT_EQ(Count("DrumBlastA"), 4);
  EXPECT_EQ(MyCollider2DClass::Instance().mDontMoveThings.size(), fixed - 4);
}

TEST_F(DrumTest, ItsBlastTakesEverythingInItsAreaButIron) {
  StartBattle(game);
  Director().CreateDrum("Drum1", {6, 12});
  for (const float column : {5.0F, 6.0F, 7.0F}) Director().CreateGrassEx("Grass1", {column, 13});
  const std::vector victims{&PlaceBlock("Brick1", {5, 11}).object(),
                            &PlaceBlock("Stone1", {6, 11}, ObstacleType::Stone).object(),
                            &PlaceTarget({7.4F, 12.6F}, 9).object(),
                            &Pin(PlaceAlly("Friendly1", {6, 13.5F})),
                            &PlaceTurret("Battery", {5, 12})};
  // The iron lies inside the area, at a corner like the first brick, and survives by its type. The
  // other brick is two rows below the drum and survives by distance.
  const std::vector spared{&PlaceBlock("Iron1", {7, 11}, ObstacleType::Iron).object(),
                           &PlaceBlock("Brick1", {6, 10}).object()};
  game.Frames(2);
  Driver::All<DrumBeAttData>().front()->mHp = 0;
  game.Frames(3);
  EXPECT_EQ(Count("Grass1"), 0);
  for (const Object* victim : victims) EXPECT_FALSE(victim->active()) << victim->name();
  for (const Object* block : spared) EXPECT_TRUE(block->active()) << block->name();
}

TEST_F(DrumTest, ShieldsHoldAndAReusedDrumForgetsItsOldNeighbours) {
  StartBattle(game);
  const auto blow_up = [this](Vec2 cell) {
    Director().CreateDrum("Drum1", cell);
    game.Frames(2);
    Driver::All<DrumBeAttData>().front()->mHp = 0;
    game.Frames(3);
  };
  PlacePlayer({4.8F, 12});
  PlayerRecord().SetProtectorZhao(true, 60);
  AmyTanksData& enemy = PlaceTarget({7.2F, 12});
  enemy.isWudi = AmyWudi::Shield;
  blow_up({6, 12});
  PlayerRecord().bProtectorZhao = false;
  enemy.isWudi = AmyWudi::None;
  // Both shields are down now, but this drum stands six rows away. Damage here could only come
  // from neighbours remembered from the first explosion.
  blow_up({6, 18});
  EXPECT_FALSE(PlayerRecord().mIsDead);
  EXPECT_TRUE(enemy.object().active());

  // The same spot without shields kills the player, which proves that the first blast did reach
  // that far.
  blow_up({6, 12});
  EXPECT_TRUE(PlayerRecord().mIsDead);
}

TEST_F(DrumTest, ItsBlastSparesThePlayerOnceTheStageIsWon) {
  StartBattle(game);
  PlayerRecord().SetShape(TankShape::Level2);
  PlacePlayer({4.8F, 12});
  Director().CreateDrum("Drum1", {6, 12});
  Shoot({6, 9}, DirCode::Up);
  // The shot is already on its way, so the drum goes off after the win.
  Director().Win();
  game.Run(2);
  EXPECT_EQ(Count("Drum1"), 0);
  EXPECT_EQ(PlayerRecord().mHp, 3);
}

}  // namespace
}  // namespace redoubt
