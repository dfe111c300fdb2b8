#pragma once

namespace redoubt {

// The kinds of block. The obstacle table and the templates give them by number.
enum class ObstacleType {
  Brick,
  CoinBrick,
  Stone,
  Iron,
  SpikedBall,
  MineBrick,
  AbilityBrick,
  BaseWall,
  PropBox,
};

}  // namespace redoubt
