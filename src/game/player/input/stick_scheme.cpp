/*
 * Runs the floating stick from touch to steering. A finger that grabs the stick is remembered by
 * its id; its moves shift the thumb and set the direction, and lifting it sends the stick home and
 * stops the tank. isShow and moveTouchId change together, so a second finger cannot take a stick
 * that is held. MouseTouchUpdate is another way in, which follows the first touch only.
 */
#include "game/player/input/joystick.h"

#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"

namespace redoubt {
namespace {

constexpr float kThumbReach = 150;

// Inside the dead zone the tank keeps its course, unless the finger has crossed to the far side.
MoveDir ReversedOrKept(MoveDir dir, Vec2 drag) {
  // Only the axis of travel counts: going Up, a drag of (5, -10) turns to Down, but (-10, 5) stays
  // Up. Stop matches no case, so a resting tank stays at rest until the drag leaves the dead zone.
  if (dir == MoveDir::Up && drag.y < 0) return MoveDir::Down;
  if (dir == MoveDir::Down && drag.y > 0) return MoveDir::Up;
  if (dir == MoveDir::Left && drag.x > 0) return MoveDir::Right;
  if (dir == MoveDir::Right && drag.x < 0) return MoveDir::Left;
  return dir;
}

}  // namespace

void JoysticControll::StickStep() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      // A touch that lands on a widget, such as the fire button, must not grab the stick as well.
      if (!Input::IsOverWidget(touch.position)) GrabStick(touch);
    } else if (touch.phase == TouchPhase::Moved && touch.finger == moveTouchId) {
      TiltStick(MoveThumb(touch.position));
    } else if (touch.IsLifted()) {
      if (touch.finger == fireTouchId) OnFireTouchEnd();
      if (touch.finger == moveTouchId) OnMoveTouchEnd();
    }
  }
}

void JoysticControll::MouseTouchUpdate() {
  if (Input::Touches().empty()) return;
  const Touch& mouse = Input::Touches().front();
  if (mouse.phase == TouchPhase::Began) {
    GrabStick(mouse);
  } else if (mouse.IsLifted()) {
    OnMoveTouchEnd();
  } else if (isShow) {
    const Vec2 drag = MoveThumb(mouse.position);
    OnTouchDir(IsBeyondDeadZone(drag) ? DominantDir(drag) : MoveDir::Stop);
  }
}

bool JoysticControll::IsBeyondDeadZone(Vec2 drag) {
  return Length(drag) > static_cast<float>(PlayerData::Instance().joysticValue);
}

// The stick comes to a finger on the left half, or anywhere while there is no fire button.
void JoysticControll::GrabStick(const Touch& touch) {
  // On a screen 1080 wide the finger must land at x below 540, or below 1080 with auto fire.
  const int zone = HasAutoFire() ? Screen::Width() : Screen::Width() / 2;
  if (isShow || touch.position.x >= static_cast<float>(zone)) return;
  isShow = true;
  moveTouchId = touch.finger;
  mMouseDownPos = touch.position;
  stickControl->SetPosition(Screen::ToLocal(*stickControl->parent(), touch.position));
}

Vec2 JoysticControll::MoveThumb(Vec2 point) {
  mMousePos = point;
  const Vec2 local = Screen::ToLocal(*stickControl, point);
  // Only the drawn thumb is held to the reach: at (300, 0) it shows at (150, 0). The drag returned
  // below is unclamped and in screen points.
  stickThumb->SetPosition(Length(local) > kThumbReach ? Normalized(local) * kThumbReach : local);
  return mMousePos - mMouseDownPos;
}

void JoysticControll::TiltStick(Vec2 drag) {
  if (IsBeyondDeadZone(drag)) {
    OnTouchDir(DominantDir(drag));
  } else if (const PlayerMoveAndFire* player = tank()) {
    OnTouchDir(ReversedOrKept(player->iMoveDir, drag));
  }
}

void JoysticControll::OnTouchDir(MoveDir dir) {
  Steer(dir);
  for (size_t i = 0; i < touchRaws.size(); ++i) {
    // Arrow i lights for the direction with value i + 1, so MoveDir must number up, down, left and
    // right from 1 to 4, in the order of touchRaws.
    touchRaws[i]->SetActive(i + 1 == static_cast<size_t>(dir));
  }
}

void JoysticControll::OnMoveTouchEnd() {
  moveTouchId = kNoFinger;
  isShow = false;
  // A change of side that was put off takes effect here, once the finger is gone; Anchor then
  // clears the request.
  Anchor(changePos ? !HasAutoFire() : isLeft);
  OnTouchDir(MoveDir::Stop);
}

void JoysticControll::Anchor(bool left) {
  changePos = false;
  isLeft = left;
  stickControl->SetParent(left ? parent1 : parent2);
  // Set after the new parent, so that the stick rests at the origin of that home.
  stickControl->SetPosition({});
  stickThumb->SetPosition({});
}

}  // namespace redoubt
