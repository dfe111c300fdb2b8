/*
 * Decides what happens when the tank's front box meets an obstacle, going by the obstacle's type.
 * Bricks get a time to hold out that depends on the tank's level at the moment of contact; a prop
 * box hands out its award at once.
 */
#include "game/player/tank/ram.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/framework/tags.h"
#include "game/player/pickups/prop_box.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

// How long a brick stands up to the tank.
float RamSeconds() {
  switch (PlayerData::Instance().tankScript->tankShape) {
    case TankShape::Level1:
      return 0.35F;
    case TankShape::Level2:
      return 0.2F;
    // Unset lands here too, so a tank without a level rams like one of level 0.
    default:
      return 0.5F;
  }
}

}  // namespace

COMPONENT(PlayerAtt) {}

void PlayerAtt::OnEnter(Trigger& other) {
  if (other.tag() != Tag::Obstacle) return;
  auto& block = other.Require<ObstaclesData>();
  switch (block.mType) {
    case ObstacleType::CoinBrick:
      block.CreateAllCoin();
      // A coin brick gives its coins first and then falls like the plain ones.
      [[fallthrough]];
    case ObstacleType::Brick:
    case ObstacleType::MineBrick:
    case ObstacleType::AbilityBrick:
      Start(block.BePlayerAtt(RamSeconds()));
      return;
    case ObstacleType::PropBox:
      return other.Require<PropBox>().OnShowBoxAward();
    default:
      return;
  }
}

}  // namespace redoubt
