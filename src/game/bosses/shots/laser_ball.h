#pragma once

#include "game/enemies/shots/thrown_shot.h"

namespace redoubt {

// The ball of bosses 3 and 6: it flies to a point and breaks into six bullets.
class AmyBoss3LaserBallMove : public ThrownShot {
 public:
  AmyBoss3LaserBallMove() { mSpeed = 800; }

 private:
  void OnFrame() override;
  void Burst();
};

// A bullet of a laser ball. It passes through everything.
class AmyBoss3FireBullet : public Shot {
 public:
  double mDir = 0;  // Radians, counter-clockwise from +x.

  AmyBoss3FireBullet() { mSpeed = 500; }

 private:
  void OnFrame() override;

  float mFlyPro = 5;
};

}  // namespace redoubt
