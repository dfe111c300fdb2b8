#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// What an enemy projectile does besides its damage.
enum class AmyBulletType {
  Normal = 0,
  Normal1 = 1,     // The same as Normal.
  BreakBrick = 2,  // Breaks a brick at once; the base and its walls ignore it.
  Mabi = 4,        // Paralyses a tank instead of hurting it.
  BreakStone = 5,
};

// The damage record of every enemy projectile. The victim reads it; the projectile does no harm
// by itself.
class AmyBulletData : public Component {
 public:
  float mDamage = 1;
  AmyBulletType mType = AmyBulletType::Normal;
};

}  // namespace redoubt
