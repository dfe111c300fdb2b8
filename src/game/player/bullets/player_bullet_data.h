#pragma once

#include "engine/scene/component.h"

namespace redoubt {

enum class PlayerBulletType {
  Normal = 0,
  Angled = 1,
  Fragment = 3,  // Of a fire bullet that split on a block.
  Fire = 4,
  Allied = 5,
  Piercing = 6,  // Passes through blocks.
  Weak = 7,
};

// The shots of the player's own gun, which alone can harm the base and its walls.
constexpr bool IsShell(PlayerBulletType type) {
  return type == PlayerBulletType::Normal || type == PlayerBulletType::Fragment ||
         type == PlayerBulletType::Fire;
}

// What a bullet of the player's side does. Its victim reads this; the bullet harms nothing itself.
class PlayerBulletData : public Component {
 public:
  float mDamage = 1;
  PlayerBulletType mType = PlayerBulletType::Normal;
};

}  // namespace redoubt
