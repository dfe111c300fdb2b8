#pragma once

namespace redoubt {

// What an item does. Templates give these by number.
enum class ItemType {
  Level1 = 1,
  Level2,
  FireBullets,
  StoneWalls,
  Mine,
  Freeze,
  Ally1,
  Shield,
  ReviveCharge,
  Ally2,
  Ally3,
  IronWalls,
  FasterBullets,
  RotatingBullet,
  CrescentBullets,
  AutoFire,
};

}  // namespace redoubt
