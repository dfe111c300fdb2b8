#pragma once

#include <string_view>

#include "game/battle/shots/shot.h"

namespace redoubt {

// The ordinary bullet of enemy tanks, turrets and bosses.
class AmyTankBullet : public StraightShot {
 public:
  float mFlyPro = 1;  // Its life, in seconds.

 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
};

// Fires one from the template at `path`, whose picture points left, and turns it along its flight.
AmyTankBullet* FireEnemyBullet(Object* parent, std::string_view path, std::string_view pool,
                               Vec2 from, DirCode dir, float damage);

}  // namespace redoubt
