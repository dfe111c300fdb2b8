// What the battle shows without any rule depending on it.

#include "engine/content/resources.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/framework/tags.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

using Looks = ArenaTest;

// The path must name an existing part, because the result of Find is used at once.
bool Shows(const Object& object, std::string_view path) {
  return object.Find(path)->activeInScene();
}

TEST_F(Looks, PooledBlocksAreDressedForTheChapterOfEachBuild) {
  // Looks the brick up again on each call, so the second check reads the wall as the rebuild left
  // it.
  const auto wall = [] {
    return Director().mBaseBrick[0]->Find("Whole")->Require<SpriteView>().sprite;
  };
  EXPECT_EQ(wall(), Resources::LoadSprite("Blocks/brick"));
  // This has to be registered before Rebuild, which reads the map of the chapter set in
  // mNowBarrier.
  UseMap(52, DrawMap());
  Director().mNowBarrier = 1;
  Rebuild();
  EXPECT_EQ(wall(), Resources::LoadSprite("Blocks/copper"));
}

TEST_F(Looks, EnemiesStandInIceOnlyWhileTheFreezeItemLasts) {
  const Object& tank = Enemy("GreenNormalTank").object();
  Freeze(true);  // As when the battle is lost.
  game.Run(0.5);
  EXPECT_FALSE(Shows(tank, "Frost/Ice"));

  // The item lasts 2 seconds, and the looks come at 0.5 and 2.5, one on each side of its end.
  PlayerRecord().SetTimePaused(true, 2);
  game.Run(0.5);
  EXPECT_TRUE(Shows(tank, "Frost/Ice"));
  game.Run(2);
  EXPECT_FALSE(Shows(tank, "Frost/Ice"));
}

TEST_F(Looks, TanksUnderGrassShowThroughUntilTheyLeaveOrItBurns) {
  Director().CreateGrassEx("Grass1", kMiddle);
  Director().CreateGrassEx("Grass1", {2, 6});
  const auto& enemy = Enemy("GreenNormalTank");
  PlacePlayer({2, 6});
  game.Run(0.2);
  EXPECT_TRUE(Shows(enemy.object(), "Eyes"));
  EXPECT_TRUE(Shows(PlayerRecord().object(), "InGrass"));

  PlacePlayer({3, 6});
  for (Object* object : Driver::ShownObjects()) {
    // Row 6 lies below y = 0, so the patch that the player has just left stays. The enemy loses
    // its cover because the grass goes, the player because it drove out.
    if (object->tag() == Tag::Grass && object->position().y > 0) ReturnToPool(*object);
  }
  game.Run(0.2);
  EXPECT_FALSE(Shows(enemy.object(), "Eyes"));
  EXPECT_FALSE(Shows(PlayerRecord().object(), "InGrass"));
}

TEST_F(Looks, AHitOnTheBasesWallRingsInViewAndARebuildDoesNot) {
  PlacePlayer({0, 22});
  game.Run(0.2);
  EXPECT_FALSE(Driver::IsShown("Beacon/Signal"));

  ShootAt(*Director().mBaseBrick.back(), DirCode::Down);
  ASSERT_TRUE(game.RunUntil([] { return Driver::IsShown("Beacon/Signal"); }, 1));
  EXPECT_TRUE(Driver::Get("View").box().Contains(Driver::PointOf(Driver::Get("Beacon"))));

  // The signal has only just come on, so the rebuild has to put it out as well as not set it off
  // again.
  Rebuild();
  EXPECT_FALSE(Driver::IsShown("Beacon/Signal"));
}

}  // namespace
}  // namespace redoubt
