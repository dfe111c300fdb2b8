#pragma once

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

// A pooled projectile of either side that flies in a line, from the point its spawner gives it.
class Shot : public Component {
 public:
  float mPosX = 0;
  float mPosY = 0;
  float mSpeed = 0;
  float mFlyTime = 0;

  Vec2 point() const { return {mPosX, mPosY}; }
  void SetPoint(Vec2 point);

  // Back to the pool: now, or at the end of the frame, so that its victim can still read it.
  void MyDestory();
  void MyDestoryEx();

 protected:
  // One frame of flight along a unit vector: the clock, the point and the object.
  void Fly(Vec2 heading);
  void OnDisable() override { mFlyTime = 0; }

 private:
  Routine LeaveAtEndOfFrame();
};

// A shot along one of the four directions.
class StraightShot : public Shot {
 public:
  // Where shells burst against the rim of the field.
  static constexpr Vec2 kFieldRim{930, 1192};

  DirCode mDir = DirCode::Down;
  float mSourceSpeed = 0;  // The template's speed.

  // Sets the point and the direction, and the speed as a multiple of the template's.
  void Launch(Vec2 from, DirCode dir, float speed_factor = 1);

 protected:
  void OnCreate() override { mSourceSpeed = mSpeed; }
  void Fly() { Shot::Fly(Along(mDir)); }
  // Whether it has passed the limit that lies ahead of it; the limits hold on both sides of 0.
  bool IsBeyond(Vec2 limits) const;
};

// A shot at any angle.
class AngledShot : public Shot {
 public:
  float mAngle = 0;  // Radians, counter-clockwise from +x.

  void Launch(Vec2 from, float radians);

 protected:
  void Fly() { Shot::Fly(Heading(mAngle)); }
};

}  // namespace redoubt
