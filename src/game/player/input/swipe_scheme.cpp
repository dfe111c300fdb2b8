/*
 * Steers by swiping: each finger's start point is kept under its id, and the drag from there to
 * the finger picks the direction. SwipeStep hands moved touches to FollowSwipe until one steers,
 * and skips the moves of later fingers in that step.
 */
#include "game/player/input/joystick.h"

#include "engine/system/input.h"

namespace redoubt {
namespace {

// A swipe longer than this drags its start along, to stay the leash behind the finger.
constexpr float kLongestSwipe = 120;
constexpr float kLeash = 100;

}  // namespace

void JoysticControll::SwipeStep() {
  bool steered = false;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      mMouseDownPosEx[touch.finger] = touch.position;
    } else if (touch.phase == TouchPhase::Moved) {
      steered = steered || FollowSwipe(touch);
    } else if (touch.IsLifted()) {
      mMouseDownPosEx.erase(touch.finger);
      // Lifting a finger that does not steer must not stop the tank.
      if (touch.finger != moveTouchId) continue;
      moveTouchId = kNoFinger;
      Steer(MoveDir::Stop);
    }
  }
}

bool JoysticControll::FollowSwipe(const Touch& touch) {
  const auto start = mMouseDownPosEx.find(touch.finger);
  if (start == mMouseDownPosEx.end()) return false;
  mMouseDownPos = start->second;
  const Vec2 drag = touch.position - mMouseDownPos;
  if (!IsBeyondDeadZone(drag)) {
    if (touch.finger == moveTouchId) Steer(MoveDir::Stop);
    return false;
  }
  // Example: a drag from 0 to 150 moves the start to 50, so reversing needs only a short way back.
  if (Length(drag) > kLongestSwipe) start->second = touch.position - Normalized(drag) * kLeash;
  moveTouchId = touch.finger;
  Steer(DominantDir(drag));
  return true;
}

}  // namespace redoubt
