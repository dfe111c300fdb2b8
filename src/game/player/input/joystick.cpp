/*
 * Lays out the control scheme the player has chosen and turns button events into steering and
 * shots. Each frame it first notices a changed setting, then runs the touch step of the scheme in
 * use, then repeats the held fire button. All of it ends in Steer and Fire, which look the tank up
 * anew and do nothing while there is none.
 */
#include "game/player/input/joystick.h"

#include "engine/content/schema.h"
#include "engine/draw/camera.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr double kRepeatSeconds = 1;  // Of the held fire button.
constexpr double kLongestTap = 0.19;
constexpr float kShortestDrag = 40;

}  // namespace

COMPONENT(JoysticControll) {
  FIELDS(createMap, mUICamera, backGroundBtn, stickControl, stickThumb, fireButton, bottomRight,
         parent1, parent2, touchRaws);
  HANDLERS(OnUpBtnDown, OnDownBtnDown, OnLeftBtnDown, OnRightBtnDown, OnUpBtnUp, OnDownBtnUp,
           OnLeftBtnUp, OnRightBtnUp);
  HANDLERS(OnFireTouchBtnDown, OnFireTouchBtnUP, OnFireBtnDown, OnFireBtnUp, OnClickFireBtn);
}

void JoysticControll::OnFrame() {
  if (PlayerData::Instance().mIsJoystic != stick_shown_) ShowScheme();
  stick_shown_ ? StickStep() : SwipeStep();
  HoldFire();  // In both schemes, for the fire key.
}

// The scheme can be switched on the pause panel, so this also runs in mid-battle.
void JoysticControll::ShowScheme() {
  stick_shown_ = PlayerData::Instance().mIsJoystic;
  backGroundBtn->SetActive(!stick_shown_);
  stickControl->SetActive(stick_shown_);
  fireButton->SetActive(stick_shown_ && !HasAutoFire());
  // Puts the stick at parent1, or at parent2 with auto fire. It also stops the tank, so a
  // direction held under the old scheme does not outlive the switch.
  ChangeJoysticPos(!HasAutoFire());
}

void JoysticControll::ChangeJoysticPos(bool left) {
  // Must come before Anchor: it anchors the stick too, through OnMoveTouchEnd, and would otherwise
  // have the last word on the side.
  OnReset();
  Anchor(left);
}

void JoysticControll::OnReset() {
  mMouseDownPosEx.clear();
  OnMoveTouchEnd();
}

PlayerMoveAndFire* JoysticControll::tank() const {
  const Object* tank = createMap->mPlayerTank;
  return tank != nullptr ? tank->Get<PlayerMoveAndFire>() : nullptr;
}

bool JoysticControll::HasAutoFire() const {
  const MainTankAData* record = PlayerData::Instance().tankScript;
  return record != nullptr && record->bAutoFire;
}

MoveDir JoysticControll::DominantDir(Vec2 drag) {
  // Equal sides count as vertical: (30, 30) gives Up and (-50, 20) gives Left. A zero drag gives
  // Down, so test the length first.
  if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? MoveDir::Right : MoveDir::Left;
  return drag.y > 0 ? MoveDir::Up : MoveDir::Down;
}

void JoysticControll::Steer(MoveDir dir) {
  if (PlayerMoveAndFire* player = tank()) player->iMoveDir = dir;
}

void JoysticControll::DurMoveInput(Vec2 delta) {
  Steer(Length(delta) > kShortestDrag ? DominantDir(delta) : MoveDir::Stop);
}

void JoysticControll::Fire() {
  if (PlayerMoveAndFire* player = tank(); player != nullptr && !HasAutoFire()) player->OnFire();
}

void JoysticControll::HoldFire() {
  if (!isFireDown) return;
  lastFireBtnTime += Time::Delta();
  if (lastFireBtnTime <= kRepeatSeconds) return;
  Fire();
  lastFireBtnTime = 0;
}

void JoysticControll::OnFireTouchBtnDown() {
  // Starts at the full interval, so HoldFire shoots as soon as time advances and then again after
  // each further second.
  lastFireBtnTime = kRepeatSeconds;
  isFireDown = true;
}

void JoysticControll::OnFireTouchBtnUP() {
  lastFireBtnTime = 0;
  isFireDown = false;
}

// Here the field holds a moment, not a duration: OnFireBtnUp subtracts it to get the length of the
// press.
void JoysticControll::OnFireBtnDown() { lastFireBtnTime = Time::Real(); }

void JoysticControll::OnFireBtnUp() {
  if (PlayerData::Instance().mIsJoystic) return;
  // A press from 10.00 to 10.15 lasts 0.15 seconds and fires; one held until 10.25 does not.
  if (Time::Real() - lastFireBtnTime < kLongestTap) Fire();
  lastFireBtnTime = Time::Real();
}

void JoysticControll::OnFireTouchStart(const Touch& touch) {
  // The exchange returns the old value, so a second finger changes nothing while the first holds
  // the button.
  if (std::exchange(isfireTouch, true)) return;
  fireTouchId = touch.finger;
  fireButton->SetPosition(Screen::ToLocal(*bottomRight, touch.position));
  Fire();
}

void JoysticControll::OnFireTouchEnd() {
  fireTouchId = kNoFinger;
  isfireTouch = false;
}

}  // namespace redoubt
