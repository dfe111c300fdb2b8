#pragma once

#include "game/enemies/shots/thrown_shot.h"

namespace redoubt {

// Boss 5's orb: it crawls to a point, clears the ground there, fires three columns and explodes.
class AmyBoss5LaserBallMove : public ThrownShot {
 public:
  enum class State { Done, Flying, Firing, Exploding };

  State state = State::Done;
  Ref<Object> idle;  // Its pictures: at rest, and about to burst.
  Ref<Object> boom;

  AmyBoss5LaserBallMove() { mSpeed = 120; }
  // Sends it from a point by an offset.
  void OnInit(float posX, float posY, float delx, float dely);
  // Back to the pool, leaving a blast.
  void MyDestory();

 private:
  static constexpr int kColumns = 3;

  void OnFrame() override;
  void Crawl();
  void CountDown();
  Routine FireColumn();
  void Explode();
  void ShowBursting(bool bursting);

  float leftTime = 0;  // To the next column.
  int leftCount = kColumns;
};

}  // namespace redoubt
