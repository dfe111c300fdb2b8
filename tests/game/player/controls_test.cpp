/*
 * Feeds fingers and keys to a battle and checks the direction that reaches the tank's mover and
 * the number of shots, with the stick and with swipes. Start sets the scheme before the battle
 * begins. Drag and Lift change the input, run a frame and then read the direction, since it is
 * worked out during the frame. Fingers are told apart by number, so several can be down at once.
 */
#include <gtest/gtest.h>

#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/battle/hazards/mine.h"
#include "game/data/player_data.h"
#include "game/player/input/component_extensions.h"
#include "game/player/input/joystick.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

// Points are in canvas units but drags are given in screen pixels. The factor is 4/3, so a drag of
// 150 pixels moves the finger by 200 units.
constexpr float kUnitsPerPixel = 2560.0F / 1920;
constexpr Vec2 kOnTheLeft{-400, -500};
constexpr Vec2 kOnTheRight{300, 100};

class Controls : public GameTest {
 protected:
  void Start(bool joystick) {
    PlayerData::Instance().SetJoystic(joystick);
    StartBattle(game);
    PlacePlayer({3, 12});
  }

  void Put(Vec2 point, int finger = 0) {
    game.Press(point, finger);
    game.Frame();
  }
  // Moves a finger to some screen pixels from where it came down.
  MoveDir Drag(Vec2 from, Vec2 pixels, int finger = 0) {
    // The offset counts from the given point, so successive drags replace one another and do not
    // add up.
    game.Move(from + pixels * kUnitsPerPixel, finger);
    return Steering();
  }
  MoveDir Lift(int finger = 0) {
    game.Release(finger);
    return Steering();
  }
  MoveDir Steering() {
    game.Frame();
    return PlayerMover().iMoveDir;
  }
};

TEST_F(Controls, TheStickSteersBeyondItsDeadZoneAndReversesInsideIt) {
  Start(true);
  Put(kOnTheLeft);
  EXPECT_LT(Distance(Driver::PointOf(Driver::Get("Stick")), kOnTheLeft), 1);
  // Fifty pixels are still inside the dead zone. At {40, 61} the finger is outside it, and the
  // larger part, the vertical one, decides.
  EXPECT_EQ(Drag(kOnTheLeft, {0, 50}), MoveDir::Stop);
  EXPECT_EQ(Drag(kOnTheLeft, {40, 61}), MoveDir::Up);
  EXPECT_TRUE(Driver::IsShown("ArrowUp"));
  // Back inside the dead zone the stick keeps its direction: {30, 5} does not turn it right, but
  // crossing to the other side of the same axis at {0, -5} reverses it.
  EXPECT_EQ(Drag(kOnTheLeft, {30, 5}), MoveDir::Up);
  EXPECT_EQ(Drag(kOnTheLeft, {0, -5}), MoveDir::Down);
  EXPECT_EQ(Drag(kOnTheLeft, {500, 0}), MoveDir::Right);
  // The finger is 500 pixels away, but the thumb stops at 150.
  EXPECT_NEAR(Driver::Get("Thumb").position().x, 150, 0.1);
  EXPECT_EQ(Lift(), MoveDir::Stop);
  EXPECT_FALSE(Driver::IsShown("ArrowRight"));
}

TEST_F(Controls, OneFingerSteersWhileAnotherHoldsFireAndAThirdIsIgnored) {
  Start(true);
  const float start = PlayerMover().mPosY;
  Put(kOnTheLeft);
  Drag(kOnTheLeft, {0, 100});
  Put(Driver::PointOf(Driver::Get("FireBtn")), 1);
  Put({-300, 300}, 2);
  EXPECT_EQ(Drag({-300, 300}, {-100, 0}, 2), MoveDir::Up);
  game.Run(1.3);
  // Holding fire for 1.3 s gives two shots. The same count 2 s after the release shows that the
  // button does not stay pressed.
  EXPECT_EQ(ShotsFired(), 2);
  EXPECT_GT(PlayerMover().mPosY, start + 800);
  EXPECT_EQ(Lift(1), MoveDir::Up);
  Lift();
  game.Run(2);
  EXPECT_EQ(ShotsFired(), 2);
}

TEST_F(Controls, AutomaticFireFreesTheRightHalfAndMovesTheStickOnceItIsLetGo) {
  Start(true);
  Put(kOnTheRight);
  EXPECT_EQ(Drag(kOnTheRight, {0, 100}), MoveDir::Stop);
  Lift();

  Put(kOnTheLeft);
  PlayerRecord().SetAutoBullet();
  EXPECT_EQ(Drag(kOnTheLeft, {0, 100}), MoveDir::Up);
  EXPECT_FALSE(Driver::IsShown("FireBtn"));
  // A stick in use must not jump away from its finger, so it stays on the left until the release
  // and moves to the right half after that.
  EXPECT_LT(Driver::PointOf(Driver::Get("Stick")).x, 0);
  Lift();
  EXPECT_GT(Driver::PointOf(Driver::Get("Stick")).x, 0);
  Put(kOnTheRight);
  EXPECT_EQ(Drag(kOnTheRight, {0, -100}), MoveDir::Down);
}

TEST_F(Controls, ASwipeDragsItsStartAlongWhileShortTapsOfAnotherFingerFire) {
  Start(false);
  Put(kOnTheLeft);
  EXPECT_EQ(Drag(kOnTheLeft, {500, 0}), MoveDir::Right);
  // The shots are a running total: a touch of 0.25 s is too long for a tap and fires nothing, and
  // one of 0.1 s fires.
  for (const auto& [seconds, shots] : {std::pair(0.25, 0), {0.1, 1}}) {
    Put(kOnTheRight, 1);
    game.Run(seconds);
    EXPECT_EQ(Lift(1), MoveDir::Right);
    game.Run(0.3);
    EXPECT_EQ(ShotsFired(), shots);
  }
  // The start of the swipe trails behind the finger. From 500 pixels, going back 80 stops the tank
  // and going back 170 reverses it, although the finger is still 330 pixels right of where it came
  // down.
  EXPECT_EQ(Drag(kOnTheLeft, {420, 0}), MoveDir::Stop);
  EXPECT_EQ(Drag(kOnTheLeft, {330, 0}), MoveDir::Left);
  EXPECT_EQ(Lift(), MoveDir::Stop);
}

TEST_F(Controls, SwitchingTheSchemeInMidBattleBringsItsControls) {
  Start(true);
  const auto switch_scheme = [this] {
    game.Tap("PauseBtn");
    game.Run(0.3);
    game.Tap("ControlSwitch");
    game.Tap("Continue");
    game.Run(1);
  };
  switch_scheme();
  EXPECT_FALSE(Driver::IsShown("Stick"));
  game.Tap(kOnTheRight);
  game.Run(0.3);
  EXPECT_EQ(ShotsFired(), 1);

  switch_scheme();
  game.Tap("FireBtn");
  game.Run(0.3);
  EXPECT_EQ(ShotsFired(), 2);
  Put(kOnTheLeft);
  EXPECT_EQ(Drag(kOnTheLeft, {0, 100}), MoveDir::Up);
}

class Keyboard : public Controls, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(BothSchemes, Keyboard, testing::Bool());

TEST_P(Keyboard, TheNewestHeldKeySteers) {
  Start(GetParam());
  using enum Key;
  // The keys are pressed one after another without a release, so each new one has to win over all
  // those already held.
  for (const auto& [key, dir] : {std::pair(W, MoveDir::Up),
                                 {A, MoveDir::Left},
                                 {S, MoveDir::Down},
                                 {D, MoveDir::Right},
                                 {Up, MoveDir::Up},
                                 {Left, MoveDir::Left},
                                 {Down, MoveDir::Down},
                                 {Right, MoveDir::Right}}) {
    game.KeyDown(key);
    EXPECT_EQ(Steering(), dir);
  }
  game.KeyUp(Right);
  // With Right released, Down is the newest of the keys still held.
  EXPECT_EQ(Steering(), MoveDir::Down);
  for (const Key key : {W, A, S, D, Up, Left, Down}) game.KeyUp(key);
  EXPECT_EQ(Steering(), MoveDir::Stop);
}

TEST_P(Keyboard, SpaceRepeatsELaysAMineAndPPausesAndResumes) {
  Start(GetParam());
  game.KeyDown(Key::Space);
  game.Run(2.5);
  game.KeyUp(Key::Space);
  game.Run(2);
  // Fits one shot at once and one more per second held: at 0, 1 and 2 s out of 2.5.
  EXPECT_EQ(ShotsFired(), 3);

  PlayerRecord().SetDiLeiCount(3);
  game.TapKey(Key::E);
  EXPECT_EQ(Driver::All<Mine>().size(), 1U);
  EXPECT_EQ(Driver::Get("Badge/Count").Require<Text>().text, "2");

  game.TapKey(Key::P);
  game.Run(0.3);
  EXPECT_TRUE(Driver::IsShown("PausePanel"));
  // Pressed during the pause. The count after resuming is still 3, so the press is not kept for
  // later.
  game.TapKey(Key::Space);
  game.TapKey(Key::P);
  game.Run(1);
  EXPECT_FALSE(Driver::IsShown("PausePanel"));
  EXPECT_EQ(ShotsFired(), 3);
}

TEST_F(Controls, TheOtherWaysToPlaySteerAndFireToo) {
  Start(true);
  JoysticControll& controls = *Director().joystic;
  // Switched off so that its own update does not interfere with the methods that are called by
  // hand below.
  controls.SetEnabled(false);
  // The distance counts, not one axis: {-30, 29} is about 41.7 long and steers, whereas {0, 40}
  // does not.
  controls.DurMoveInput({-30, 29});
  EXPECT_EQ(Steering(), MoveDir::Left);
  controls.DurMoveInput({0, 40});
  EXPECT_EQ(Steering(), MoveDir::Stop);

  // The probe calls the mouse handling once a frame, in place of the disabled component's own
  // update.
  Probe::Make("Mouse", {5000, 0}).onFrame = [&] { controls.MouseTouchUpdate(); };
  Put(kOnTheLeft);
  EXPECT_EQ(Drag(kOnTheLeft, {70, 0}), MoveDir::Right);
  EXPECT_EQ(Drag(kOnTheLeft, {50, 0}), MoveDir::Stop) << "this stick stops in its dead zone";

  Put(kOnTheRight, 1);
  controls.OnFireTouchStart(Input::Touches().back());
  game.Run(0.3);
  EXPECT_EQ(ShotsFired(), 1);
  const Object* button = ComponentExtensions::rectTransform(controls.fireButton->Require<Button>());
  ASSERT_NE(button, nullptr);
  EXPECT_LT(Distance(Driver::PointOf(*button), kOnTheRight), 1);
}

}  // namespace
}  // namespace redoubt
