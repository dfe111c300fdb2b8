#pragma once

#include "game/battle/shots/shot.h"

namespace redoubt {

// An angled bullet of the player's side, which ends at the first enemy, block, ball or drum.
class AngledBullet : public AngledShot {
 private:
  void OnEnter(Trigger& other) override;
};

// One pellet of the tank's barrage.
class BarrageMove : public AngledBullet {
 private:
  void OnFrame() override;
};

// An angled bullet that bursts at the rim of the field.
class SideBullet : public AngledBullet {
 private:
  void OnFrame() override;
};

}  // namespace redoubt
