#pragma once

#include "game/enemies/shots/thrown_shot.h"

namespace redoubt {

// Boss 4's orb: it crawls to a point and swings its blades there for ten seconds.
class AmyBoss4LaserBallMove : public ThrownShot {
 public:
  Ref<Object> rotationObj;  // The blades.

  AmyBoss4LaserBallMove() { mSpeed = 120; }
  // Sends it from a point by an offset.
  void OnInit(float posX, float posY, float delx, float dely);

 private:
  void OnFrame() override;
  void OnDisable() override;

  bool bMove = true;
};

}  // namespace redoubt
