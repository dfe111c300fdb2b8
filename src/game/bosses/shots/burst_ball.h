#pragma once

#include "game/battle/shots/shot.h"

namespace redoubt {

// Boss 2's ball: it flies to a point and bursts into eight bullets.
class AmyBoss2LaserBall : public Shot {
 public:
  Vec3 targetPos;

  AmyBoss2LaserBall() { mSpeed = 1200; }
  void SetData(Vec3 target, float fromx, float fromy);
  void Burst();

 private:
  void OnFrame() override;

  float flyTime = 0;  // Seconds of flight left.
};

// The child of a burst ball that a player bullet sets off.
class AmyBoss2LaserBallPlayerBulletCollider : public Component {
 private:
  void OnEnter(Trigger& other) override;
};

// The child of a burst ball that the player's tank sets off.
class AmyBoss2LaserBallPlayerCollider : public Component {
 private:
  void OnEnter(Trigger& other) override;
};

// A bullet of the burst. It passes through everything.
class AmyBoss2LaserBulletMove : public Shot {
 public:
  int mDir = 0;  // In eighths of a turn, counter-clockwise from +x.

  AmyBoss2LaserBulletMove() { mSpeed = 500; }

 private:
  void OnFrame() override;

  float mFlyPro = 5;
};

}  // namespace redoubt
