// On a screen faster than the physics steps, what moves in them is drawn gliding between them.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "battle_test.h"
#include "engine/draw/camera.h"
#include "engine/draw/glide.h"
#include "game/bosses/boss_fire.h"
#include "game/bosses/boss_move.h"
#include "game/enemies/enemy_tank.h"
#include "playtest/stage_play.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using GlideTest = BattleTest;

// Farther than any tank or boss goes in a step, and nearer than any jump.
constexpr float kOneStepAtMost = 20;

Vec2 Drawn(const Object& object) { return object.worldPosition().xy() + Glide::ShiftOf(object); }
const Object& View() { return Camera::Main()->object(); }

void Frames(Driver& game, int hz, int count) {
  for (int i = 0; i < count; ++i) game.Frame(1.0 / hz);
}

// Something driving up a free column on the left, where the view stands still.
struct Driving {
  const char* name;
  std::function<Object&(Driver&)> start;
  float speed;
};

const Driving kDrivers[] = {
    {"player",
     [](Driver& game) -> Object& {
       PlacePlayer({1, 2});
       game.KeyDown(Key::Up);
       return *Director().mPlayerTank;
     },
     700},
    {"enemy",
     [](Driver&) -> Object& {
       auto& tank = Steer(PlaceEnemy("BlueLightTank", {1, 2}), DirCode::Up, 300);
       tank.Require<AmyTanksMoveAndFire>().mFirePro = 0;
       return tank.object();
     },
     300},
    {"boss",
     [](Driver&) -> Object& {
       Object& boss = PlaceBoss(1, {2, 6});
       boss.Require<BossFire>().SetEnabled(false);
       auto& mover = boss.Require<AmyBossMove>();
       mover.mDir = DirCode::Up;
       mover.mChangeDirInterval = 1e6F;
       return boss;
     },
     0},
};

TEST_F(GlideTest, OnFasterScreensWhatMovesInStepsIsDrawnEvenlyBetweenThem) {
  for (const int hz : {144, 120}) {
    for (const Driving& driving : kDrivers) {
      SCOPED_TRACE(testing::Message() << driving.name << " at " << hz << " Hz");
      StartBattle(game);
      Object& mover = driving.start(game);
      const float speed = driving.speed > 0 ? driving.speed : mover.Require<AmyBossMove>().mSpeed;
      const float step = speed / 60;
      Frames(game, hz, hz / 4);

      const Vec2 view = Drawn(View());
      float last = Drawn(mover).y;
      int frames_without_a_step = 0;
      for (int frame = 0; frame < hz / 2; ++frame) {
        const float stepped_before = mover.position().y;
        Frames(game, hz, 1);
        const float stepped = mover.position().y;
        const float drawn = Drawn(mover).y;
        // The steps stay whole, and the picture lies between the last two.
        const float moved = stepped - stepped_before;
        EXPECT_TRUE(moved == 0 || std::abs(moved - step) < 1e-2F) << moved;
        EXPECT_LE(drawn, stepped + 1e-3F);
        EXPECT_GE(drawn, stepped - step - 1e-3F);
        EXPECT_NEAR(drawn - last, speed / static_cast<float>(hz), 0.03F * speed / hz);
        if (stepped == stepped_before) ++frames_without_a_step;
        last = drawn;
      }
      EXPECT_GT(frames_without_a_step, hz / 6);
      EXPECT_EQ(Drawn(View()), view);
      game.KeyUp(Key::Up);
    }
  }
}

TEST_F(GlideTest, AtSixtyHertzEverythingIsDrawnWhereItStands) {
  StartBattle(game);
  PlacePlayer({1, 2});
  Steer(PlaceEnemy("BlueLightTank", {4, 12}), DirCode::Right, 300);
  game.KeyDown(Key::Up);
  for (int frame = 0; frame < 180; ++frame) {
    game.Frame();
    for (const Mover* mover : World().mMoveThings) {
      ASSERT_EQ(Glide::ShiftOf(mover->object()), Vec2()) << mover->object().name() << frame;
    }
    ASSERT_EQ(Glide::ShiftOf(View()), Vec2()) << frame;
  }
  EXPECT_GT(PlayerMover().mPosY, grid::PointOf({1, 8}).y) << "It went all the way.";
}

// The picture of a tank in mid-glide is that of the tank standing where it glides.
TEST_F(GlideTest, TheTankIsPaintedWhereItGlides) {
  StartBattle(game);
  PlacePlayer({1, 2});
  game.KeyDown(Key::Up);
  Frames(game, 144, 40);
  const Object& tank = *Director().mPlayerTank;
  for (int frame = 0; frame < 12 && Glide::ShiftOf(tank).y > -6; ++frame) Frames(game, 144, 1);
  const Vec3 stepped = tank.position();
  const Vec3 drawn = stepped + Vec3(Glide::ShiftOf(tank));
  ASSERT_LE(drawn.y, stepped.y - 6) << "Some pixels apart.";

  const std::vector<uint32_t> gliding = Picture();
  PlayerMover().PlaceAt(drawn);
  EXPECT_TRUE(Picture() == gliding);
  PlayerMover().PlaceAt(stepped);
  EXPECT_FALSE(Picture() == gliding);
}

// The view moves with the tank, so against the view the tank keeps its place, and the ground
// glides as evenly as the tank would.
TEST_F(GlideTest, ATankThatTheViewFollowsGlidesWithTheGroundAndStandsStillOnTheScreen) {
  StartBattle(game);
  PlacePlayer({1, 6});
  game.KeyDown(Key::Right);
  Frames(game, 144, 80);
  const Vec2 on_screen = Drawn(*Director().mPlayerTank) - Drawn(View());
  float last = Drawn(View()).x;
  for (int frame = 0; frame < 100; ++frame) {
    Frames(game, 144, 1);
    EXPECT_NEAR(Length(Drawn(*Director().mPlayerTank) - Drawn(View()) - on_screen), 0, 1e-3F);
    EXPECT_NEAR(Drawn(View()).x - last, 700.0F / 144, 0.03F * 700 / 144);
    last = Drawn(View()).x;
  }
}

// Where a tank stood last before a portal took it.
float LastPlaceBeforeThePortal(Driver& game, int hz) {
  StartBattle(game, DrawMap({" 1        1", "", "", "", "", "", "", ""}));
  PlacePlayer({1, 3});
  game.KeyDown(Key::Up);
  const Object& tank = *Director().mPlayerTank;
  float last = tank.position().y;
  for (int frame = 0; frame < hz * 3 && tank.position().x < 0; ++frame) {
    last = tank.position().y;
    Frames(game, hz, 1);
  }
  game.KeyUp(Key::Up);
  return last;
}

// A picture that glides behind the steps would reach the portal a step later.
TEST_F(GlideTest, ContactsSeeWhereTheStepsPutATank) {
  const float at_60_hz = LastPlaceBeforeThePortal(game, 60);
  EXPECT_GT(at_60_hz, grid::PointOf({1, 4}).y);
  EXPECT_EQ(LastPlaceBeforeThePortal(game, 144), at_60_hz);
}

// Each of these jumps while its picture glides, and must not be drawn sweeping across the field.
// The frame rates put the jump at different points between the steps.
struct Jumping {
  const char* name;
  std::function<Object&(Driver&, int hz)> start;
  // Whether it has done what it had to. None: it has jumped somewhere, as it may land on any side.
  std::function<bool(const Object&)> done;
};

const Jumping kJumps[] = {
    {"through a portal",
     [](Driver& game, int /*hz*/) -> Object& {
       StartBattle(game, DrawMap({" 1        1", "", "", "", "", "", "", ""}));
       PlacePlayer({1, 3});
       game.KeyDown(Key::Up);
       return *Director().mPlayerTank;
     },
     [](const Object& tank) { return tank.position().x > 0; }},
    {"out of a pool, in the middle of a frame",
     [](Driver& game, int hz) -> Object& {
       StartBattle(game);
       Object& tank = Steer(PlaceEnemy("BlueLightTank", {1, 12}), DirCode::Right, 300).object();
       Frames(game, hz, hz / 3);
       KillEnemies();
       Frames(game, hz, 2);
       Probe& spawner = Probe::Make("Spawner");
       spawner.onFrame = [&spawner] {
         Steer(PlaceEnemy("BlueLightTank", {12, 20}), DirCode::Right);
         spawner.onFrame = nullptr;
       };
       return tank;
     },
     [](const Object& tank) { return tank.activeInScene() && tank.position().x > 600; }},
    {"on its own",
     [](Driver& game, int /*hz*/) -> Object& {
       StartBattle(game);
       auto& tank = Steer(PlaceEnemy("JumpLightTank", {6, 12}), DirCode::Right, 100)
                        .Require<AmyTanksMoveAndFire>();
       tank.mFirePro = 0;
       tank.skillPassTime = tank.skillTime - 0.3F;
       return tank.object();
     },
     nullptr},
    {"back to life",
     [](Driver& game, int hz) -> Object& {
       StartBattle(game);
       PlacePlayer({1, 2});
       PlayerRecord().bCanRelive = 1;
       game.KeyDown(Key::Up);
       Frames(game, hz, hz / 3);
       PlayerRecord().mHp = 0;
       return *Director().mPlayerTank;
     },
     [](const Object&) { return !PlayerRecord().mIsDead && PlayerMover().mCanMove; }},
    {"far in a step, by something other than its own motion",
     [](Driver& game, int /*hz*/) -> Object& {
       StartBattle(game);
       PlacePlayer({1, 2});
       game.KeyDown(Key::Up);
       Probe& pusher = Probe::Make("Pusher");
       pusher.onStep = [&pusher] {
         if (PlayerMover().mPosY < grid::PointOf({1, 4}).y) return;
         PlayerMover().mPosX += 1200;
         pusher.onStep = nullptr;
       };
       return *Director().mPlayerTank;
     },
     [](const Object& tank) { return tank.position().x > 0; }},
};

TEST_F(GlideTest, WhatJumpsIsDrawnAtItsNewPlaceAtOnce) {
  for (const int hz : {144, 75, 50}) {
    for (const Jumping& jumping : kJumps) {
      SCOPED_TRACE(testing::Message() << jumping.name << " at " << hz << " Hz");
      Object& mover = jumping.start(game, hz);
      float longest_move = 0;
      for (int frame = 0; frame < hz * 3; ++frame) {
        const Vec2 before = mover.position().xy();
        Frames(game, hz, 1);
        longest_move = std::max(longest_move, Distance(mover.position().xy(), before));
        ASSERT_LE(Length(Glide::ShiftOf(mover)), kOneStepAtMost) << frame;
        ASSERT_LE(Length(Glide::ShiftOf(View())), kOneStepAtMost) << frame;
      }
      EXPECT_TRUE(jumping.done ? jumping.done(mover) : longest_move > 2 * kOneStepAtMost);
      game.KeyUp(Key::Up);
    }
  }
}

// A boss is set down above its range and pulled into it on its first step: on every shipped boss
// stage it is drawn first where it was set down, then at the edge of its range, and never between.
TEST_F(GlideTest, ABossPulledIntoItsRangeAppearsThereAtOnce) {
  for (int boss = 1; boss <= 6; ++boss) {
    SCOPED_TRACE(testing::Message() << "Boss" << boss);
    StartStage(game, {.mapId = boss * 10});
    const std::string name = "Boss" + std::to_string(boss);
    // Its escort must not win first.
    ASSERT_TRUE(game.RunUntil(
        [&] {
          KeepAlive();
          return !Made(name).empty();
        },
        60));
    const Object& body = *Made(name)[0];
    const float set_down = body.position().y;
    const float limit = body.Require<AmyBossMove>().range().y;
    ASSERT_GT(set_down - limit, 100);
    std::vector<float> drawn{Drawn(body).y};
    for (int frame = 0; frame < 144; ++frame) {
      Frames(game, 144, 1);
      drawn.push_back(Drawn(body).y);
    }
    EXPECT_LE(body.position().y, limit);
    for (const float y : drawn) {
      EXPECT_TRUE(y == set_down || y <= limit + 1e-3F) << y;
    }
  }
}

}  // namespace
}  // namespace redoubt
