#pragma once

#include <array>
#include <map>

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

class Camera;
class CreateMap;
class PlayerMoveAndFire;
struct Touch;

// Turns fingers and keys into the tank's steering and fire requests, in one of two schemes: a
// floating stick with a fire button, or swipes to steer and taps to fire.
class JoysticControll final : public Component {
 public:
  static constexpr int kNoFinger = -1;

  Ref<CreateMap> createMap;
  std::map<int, Vec2> mMouseDownPosEx;  // Where the swipe of each finger starts.
  Vec2 mMouseDownPos;                   // Screen points.
  Vec2 mMousePos;
  Ref<Camera> mUICamera;
  Ref<Object> backGroundBtn;  // Takes the taps of the swipe scheme.
  Ref<Object> stickControl;
  Ref<Object> stickThumb;
  Ref<Object> fireButton;
  Ref<Object> bottomRight;  // The fire button's parent.
  Ref<Object> parent1;      // The stick's home on the left, and on the right.
  Ref<Object> parent2;
  bool isLeft = true;
  bool changePos = false;                // The stick changes sides once its finger is lifted.
  std::array<Ref<Object>, 4> touchRaws;  // The stick's arrows: up, down, left, right.
  int moveTouchId = kNoFinger;
  int fireTouchId = kNoFinger;
  bool isShow = false;  // A finger holds the stick.
  bool isfireTouch = false;
  double lastFireBtnTime = 0;  // The time the fire button is held, or the real time of a tap.
  bool isFireDown = false;

  // Both let go of the tank; the first also moves the stick's home.
  void ChangeJoysticPos(bool left);
  void OnReset();

  void OnUpBtnDown() { Steer(MoveDir::Up); }
  void OnDownBtnDown() { Steer(MoveDir::Down); }
  void OnLeftBtnDown() { Steer(MoveDir::Left); }
  void OnRightBtnDown() { Steer(MoveDir::Right); }
  void OnUpBtnUp() { Steer(MoveDir::Stop); }
  void OnDownBtnUp() { Steer(MoveDir::Stop); }
  void OnLeftBtnUp() { Steer(MoveDir::Stop); }
  void OnRightBtnUp() { Steer(MoveDir::Stop); }
  // The fire button, which repeats while it is held.
  void OnFireTouchBtnDown();
  void OnFireTouchBtnUP();
  // The background, on which a short tap fires.
  void OnFireBtnDown();
  void OnFireBtnUp();
  void OnClickFireBtn() {}

  // Other ways to play, for a scene that wants them: a fire button that comes to the finger, a
  // stick that stops inside its dead zone, and steering by the length of a drag.
  void OnFireTouchStart(const Touch& touch);
  void MouseTouchUpdate();
  void DurMoveInput(Vec2 delta);

 private:
  // Right or left where that is the longer side of `drag`, else up or down.
  static MoveDir DominantDir(Vec2 drag);
  static bool IsBeyondDeadZone(Vec2 drag);

  void OnCreate() override { ShowScheme(); }
  void OnFrame() override;
  void ShowScheme();
  void Anchor(bool left);
  void Steer(MoveDir dir);
  void Fire();
  void HoldFire();
  bool HasAutoFire() const;
  PlayerMoveAndFire* tank() const;

  // stick_scheme.cpp
  void StickStep();
  void GrabStick(const Touch& touch);
  // Returns the drag since the stick was grabbed.
  Vec2 MoveThumb(Vec2 point);
  void TiltStick(Vec2 drag);
  void OnTouchDir(MoveDir dir);
  void OnMoveTouchEnd();
  void OnFireTouchEnd();

  // swipe_scheme.cpp
  void SwipeStep();
  // Whether the finger set a direction.
  bool FollowSwipe(const Touch& touch);

  bool stick_shown_ = true;  // The scheme that the controls are laid out for.
};

}  // namespace redoubt
