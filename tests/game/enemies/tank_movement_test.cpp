/*
 * Checks how enemy tanks drive, turn and get out of each other's way, and how the arrows at the
 * screen's border point to enemies out of sight. The movement tests run a few frames or seconds
 * and compare places, directions and boxes. The arrow tests first check the placement alone
 * against a table, then with living enemies, and at last on screens of many shapes, each of which
 * needs a Driver of its own because the window is set before the game boots.
 */
#include <cmath>

#include "engine/draw/sprite_view.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_fire.h"
#include "game/bosses/boss_move.h"
#include "game/enemies/off_screen_arrow.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/player/tank/player_tank.h"
#include "playtest/boss_staging.h"
#include "support/arena_test.h"

namespace redoubt {
namespace {

using EnemyMovement = ArenaTest;

TEST_F(EnemyMovement, DrivesTheWayItFacesWithItsSensorAheadAndItsDustBehind) {
  auto& tank = Enemy("GreenNormalTank");
  // One side picture serves both ways: it is turned for left and shown as it is for right.
  const std::pair<DirCode, Object*> facings[] = {{DirCode::Up, tank.mMoveBack},
                                                 {DirCode::Left, tank.mMoveSide},
                                                 {DirCode::Down, tank.mMoveFront},
                                                 {DirCode::Right, tank.mMoveSide}};
  for (const auto& [dir, picture] : facings) {
    const Vec2 start = PlaceOf(tank);
    Steer(tank.object(), dir, 120);
    game.Frames(30);
    // Thirty frames are half a second, so speed 120 covers 60. Each pass starts where the last one
    // ended.
    EXPECT_LT(Distance(PlaceOf(tank), start + Along(dir) * 60), 0.1);
    EXPECT_TRUE(picture->active());
    EXPECT_EQ(picture->IsTurned(), dir == DirCode::Left);
    EXPECT_GT(Dot(tank.mAtt->position().xy(), Along(dir)), tank.mAttLength / 2);
    EXPECT_LT(Dot(tank.mDust->position().xy(), Along(dir)), 0);
  }
}

TEST_F(EnemyMovement, StepsBackFromTheEdgeAndTurns) {
  auto& tank = Enemy("GreenNormalTank", kMiddle, DirCode::Right, 120);
  tank.PlaceAt({tank.range().x - 1, 0});
  game.Frame();
  // The tank was put 1 inside the edge and ends 11 inside it, so it has lost 10 instead of going
  // on.
  EXPECT_FLOAT_EQ(PlaceOf(tank).x, tank.range().x - 11);
  EXPECT_NE(tank.mDir, DirCode::Right);
}

TEST_F(EnemyMovement, ACrowdNeverEntersABlockOrLeavesTheField) {
  std::vector<ObstaclesData*> blocks;
  for (float column = 2; column < 12; ++column) {
    blocks.push_back(&PlaceBlock("Iron1", {column, 12}, ObstacleType::Iron));
  }
  std::vector<Mover*> tanks;
  for (float column = 1; column < 13; column += 2) {
    auto& tank = PlaceEnemy("BlueLightTank", {column, 15}).Require<RoamingTank>();
    tank.mFirePro = 0;
    tanks.push_back(&tank);
  }
  for (int frame = 0; frame < 1200; ++frame) {
    game.Frame();
    for (const Mover* tank : tanks) {
      // range() gives half the width and height of the field around the origin, so it is doubled
      // for the rectangle. Checking after each frame catches an overlap that would be gone again
      // by the end.
      ASSERT_TRUE(Rect::Around({}, tank->range() * 2).Contains(PlaceOf(*tank)));
      for (const auto* block : blocks) ASSERT_FALSE(tank->box().Overlaps(block->box()));
    }
  }
}

TEST_F(EnemyMovement, TanksThatMeetBothStopShort) {
  auto& left = Enemy("GreenNormalTank", {5, 12}, DirCode::Right, 200);
  auto& right = Enemy("GreenNormalTank", {7, 12}, DirCode::Left, 200);
  ASSERT_TRUE(game.RunUntil([&] { return left.mDir != DirCode::Right; }, 1));
  EXPECT_FALSE(left.box().Overlaps(right.box()));
}

TEST_F(EnemyMovement, AWedgedTankIsLockedOutAndDrivesFreeOfATurret) {
  auto& tank = Enemy("GreenNormalTank", kMiddle, DirCode::Up, 240);
  const auto& turret = PlaceTurret("Battery", kMiddle).Require<AmyBatterysData>();
  const Vec2 start = PlaceOf(tank);
  // After ten frames stuck in the turret, the tank's collision check goes off for clearTime, here
  // one second. It keeps its direction and can drive out during that time, and the check is back
  // on when 1.05 seconds have passed.
  tank.clearTime = 1;
  game.Frames(9);
  EXPECT_TRUE(tank.bcheck);
  const DirCode before = tank.mDir;
  game.Frame();
  EXPECT_FALSE(tank.bcheck);
  EXPECT_EQ(tank.mDir, before);
  EXPECT_EQ(PlaceOf(tank), start);

  game.Run(1.05);
  EXPECT_TRUE(tank.bcheck);
  EXPECT_FALSE(tank.box().Overlaps({PlaceOf(turret), {turret.mWidth, turret.mHeight}}));
}

TEST_F(EnemyMovement, AMineLaidBeforeItHoldsItWithoutATurn) {
  auto& tank = Enemy("GreenNormalTank", {6, 15}, DirCode::Down);
  tank.mFirePro = 0;
  // The mine is laid where the player stands, so the player goes to the middle first and away
  // afterwards; otherwise the tank would meet the player there as well as the mine.
  PlacePlayer(kMiddle);
  PlayerRecord().SetDiLeiCount(1);
  Director().CreatMine();
  PlacePlayer({0, 0});
  tank.mSpeed = 400;
  game.Run(1);
  EXPECT_EQ(tank.mDir, DirCode::Down);
  EXPECT_GT(PlaceOf(tank).y, grid::PointOf(kMiddle).y + tank.mTankHeight / 2);
}

TEST_F(EnemyMovement, TheFreezeStopsTheTankAndItsTreads) {
  auto& tank = Enemy("GreenNormalTank", kMiddle, DirCode::Up, 100);
  const auto& picture = tank.mMoveBack->Require<SpriteView>();
  // Waits up to half a second for the tread picture to change. It runs the game while waiting, so
  // the frozen tank's place is compared after about 0.7 seconds in all.
  const auto treads_roll = [&] {
    const int frame = picture.frame;
    return game.RunUntil([&] { return picture.frame != frame; }, 0.5);
  };
  game.Run(0.2);
  EXPECT_TRUE(treads_roll());

  Freeze(true);
  const Vec2 place = PlaceOf(tank);
  game.Run(0.2);
  EXPECT_FALSE(treads_roll());
  EXPECT_EQ(PlaceOf(tank), place);
}

using OffScreenArrow = ArenaTest;

// Looks at the arrow's child, because the arrow object itself is still placed and turned while its
// picture is hidden.
bool Shows(const Object& arrow) { return arrow.children().front()->activeInScene(); }

TEST_F(OffScreenArrow, RidesTheBorderAndPointsAtItsEnemy) {
  const struct {
    Vec2 offset, place;
    bool shown;
  } cases[] = {
      {{1330, 200}, {665, 100}, true},     {{-1330, -400}, {-665, -200}, true},
      {{-100, -2450}, {-50, -1225}, true}, {{0, 2450}, {0, 1225}, true},
      {{770, 0}, {665, 0}, false},         {{771, 0}, {665, 0}, true},
      {{0, 0}, {0, -1225}, false},  // Right under the camera, there is no direction.
  };
  Object& arrow = *SpawnOffScreenArrow(Director().mArrowBG);
  const Object* camera = Director().mMainCamera;
  for (const auto& [offset, place, shown] : cases) {
    PlaceOffScreenArrow(&arrow, camera, camera->position().xy() + offset, {100, 100});
    EXPECT_LT(Distance(arrow.position().xy(), place), 0.1) << offset.x << ' ' << offset.y;
    EXPECT_LT(Distance(Heading(Radians(arrow.rotation().z)), Normalized(place)), 0.001);
    EXPECT_EQ(Shows(arrow), shown);
  }
}

TEST_F(OffScreenArrow, EachEnemyHasItsOwnUntilItDies) {
  auto& near = Enemy("GreenNormalTank", {2, 12});
  auto& far = Enemy("GreenNormalTank", {13, 12});
  auto& turret = PlaceTurret("Battery", {13, 20}).Require<AmyBatterysData>();
  game.Frames(2);
  // Holds the arrows themselves, since they are looked at again after their enemies have died.
  const Object& far_arrow = *far.mArrow;
  const Object& turret_arrow = *turret.mArrow;
  EXPECT_FALSE(Shows(*near.mArrow));
  EXPECT_TRUE(Shows(far_arrow));
  EXPECT_TRUE(Shows(turret_arrow));
  EXPECT_GT(turret_arrow.position().y, far_arrow.position().y);

  KillEnemies();
  game.Frame();
  EXPECT_FALSE(Shows(far_arrow) || Shows(turret_arrow));
}

TEST(OffScreenArrowOnAWideScreen, NeverShows) {
  // The window's ratio is 0.75, above the 0.7 up to which the view widens with the screen. The far
  // enemy would have an arrow on a narrower one.
  Driver game({.window = {600, 800}});
  game.Boot();
  StartBattle(game);
  PlacePlayer({0, 0});
  auto& tank = PlaceEnemy("GreenNormalTank", {13, 20}).Require<AmyTanksMoveAndFire>();
  game.Frames(2);
  EXPECT_FALSE(Shows(*tank.mArrow));
}

// Tanks, turrets and bosses alike, on tall screens of every shape: the view that the screen shows
// is wider than 1440 up to 0.7, and taller than 2560 beyond 9:16.
TEST(OffScreenArrowOnEveryScreen, RidesTheBorderOfWhatTheScreenShows) {
  constexpr float kInset = 55;  // Keeps the whole arrow on the screen.
  // Up to 9:16 in height, the half view is 1280 high and its width follows the window: 640 x 960
  // gives 1280 * 640 / 960 = 853.33. Taller windows keep 720 and grow in height, but not past
  // 1680, although 600 x 1600 would ask for 1920.
  const struct {
    Vec2 window, halfView;
  } shapes[] = {
      {{540, 960}, {720, 1280}},      // 9:16
      {{600, 960}, {800, 1280}},      // 10:16
      {{800, 1280}, {800, 1280}},     // 10:16
      {{640, 960}, {853.33F, 1280}},  // 2:3
      {{600, 1000}, {768, 1280}},     // 3:5
      {{690, 1000}, {883.2F, 1280}},  // just under 0.7
      {{720, 1560}, {720, 1560}},     // 9:19.5
      {{600, 1600}, {720, 1680}},     // taller than the view grows, with bars above and below
  };
  for (const auto& [window, half_view] : shapes) {
    SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
    Driver game({.window = window});
    game.Boot();
    StartBattle(game);
    PlacePlayer({0, 0});
    game.Frames(2);
    const Vec2 camera = Director().mMainCamera->position().xy();
    auto& tank =
        Steer(PlaceEnemy("GreenNormalTank", {6, 12}), DirCode::Down).Require<AmyTanksMoveAndFire>();
    auto& turret = PlaceTurret("Battery", {8, 12}).Require<AmyBatterysData>();
    auto& boss = PlaceBoss(1, {6, 16}).Require<AmyBossData>();
    // The boss must neither shoot nor drive off, because the checks below rely on enemies staying
    // where they are put.
    Calm(boss.Require<BossFire>()).Require<AmyBossMove>().mSpeed = 0;

    // Just steeper than the diagonal of what the screen shows, an arrow rides the top or the
    // bottom; just less steep, a side.
    const Vec2 ride = half_view - Vec2{kInset, kInset};
    const struct {
      Vec2 toward;
      float scale;
    } corners[] = {
        {Scaled(half_view, {1, 1.05F}), ride.y / (half_view.y * 1.05F)},    // the top
        {Scaled(half_view, {-1.05F, -1}), ride.x / (half_view.x * 1.05F)},  // the left
    };
    const Vec3 turret_place = turret.object().position();
    for (const auto& [toward, scale] : corners) {
      turret.object().SetPosition({camera + toward * 2, 0});
      game.Frame();
      EXPECT_LT(Distance(turret.mArrow->position().xy(), toward * scale), 0.1)
          << toward.x << ' ' << toward.y;
    }
    turret.object().SetPosition(turret_place);

    const struct {
      Object& enemy;
      Mover* mover;  // None for the turret, which stays where it is put.
      const Object& arrow;
      Vec2 size, side;
    } enemies[] = {
        {tank.object(), &tank, *tank.mArrow, tank.size(), {1, 0}},
        {turret.object(), nullptr, *turret.mArrow, {turret.mWidth, turret.mHeight}, {0, 1}},
        {boss.object(),
         &boss.Require<AmyBossMove>(),
         *boss.mArrow,
         {boss.mWidth, boss.mHeight},
         {1, 0}},
    };
    for (const auto& each : enemies) {
      SCOPED_TRACE(each.enemy.name());
      const Vec2 home = each.enemy.position().xy();
      const auto put = [&](Vec2 at) {
        each.mover != nullptr ? each.mover->PlaceAt({at, 0}) : each.enemy.SetPosition({at, 0});
        game.Frame();
      };
      // At this distance the enemy's near edge just touches the edge of the view. One point
      // farther it is wholly out of sight and gets its arrow; one point nearer a strip of it shows
      // and the arrow goes. Tank and boss are tried to the right, the turret upwards.
      const Vec2 reach = Scaled(each.side, half_view + each.size / 2);
      put(camera + reach + each.side);
      EXPECT_TRUE(Shows(each.arrow));
      const Vec2 border = Scaled(each.side, half_view - Vec2{kInset, kInset});
      EXPECT_LT(Distance(each.arrow.position().xy(), border), 0.1);
      put(camera + reach - each.side);  // An edge of it is in sight.
      EXPECT_FALSE(Shows(each.arrow));
      put(home);
    }
    game.Quit();
  }
}

}  // namespace
}  // namespace redoubt
