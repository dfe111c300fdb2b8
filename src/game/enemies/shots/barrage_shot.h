#pragma once

#include <string_view>

#include "game/battle/shots/shot.h"

namespace redoubt {

// A shot of a ring: it passes through all but the player's and the allied tanks.
class AmyBarrageMove : public AngledShot {
 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
};

// Fires "AmyBatteryBullet/" + `name`, with its template's damage.
void FireBarrageShot(Object* parent, std::string_view name, std::string_view pool, Vec2 from,
                     float radians);

}  // namespace redoubt
