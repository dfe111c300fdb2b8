#pragma once

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

// The spiked ball, which the player's shots start and stop. It kills only while it rolls.
class Stabball final : public Component {
 public:
  DirCode mDir = DirCode::Down;
  float mDamage = 1;
  bool mCanMove = false;      // It is rolling.
  bool mCanChangeDir = true;  // It heeds contacts.
  float mSpeed = 0;
  float mPosX = 0;
  float mPosY = 0;
  Ref<Object> mFront;  // The picture for rolling up and down.
  Ref<Object> mSide;
  Ref<Object> mNow;
  double lastTime = 0;  // The real time of the last contact that changed it.

  // Brings it to rest where its object is.
  void Reset();
  void StopMove();
  void SetFront();
  void SetSide();
  void Move();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;

  void NoteContact();
  void Face(DirCode dir);
  void SetRolling(bool rolling);
  void Show(Object* picture);
};

}  // namespace redoubt
