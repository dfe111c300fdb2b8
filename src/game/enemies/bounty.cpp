/*
 * Settles a kill by turning the coin talent into extra coins and lowering the shared enemy count.
 */
#include "game/enemies/bounty.h"

#include "engine/scene/object.h"
#include "game/data/player_data.h"
#include "game/player/pickups/coin_drops.h"

namespace redoubt {
namespace {

constexpr int kSpreadPerCoin = 10;

}  // namespace

void PayBounty(const Object& enemy, int coins, int value) {
  PlayerData& player = PlayerData::Instance();
  const int count = coins + player.GetTalentLevel(TalentId::CoinsPerKill);
  // One base coin and two talent levels give 3 coins with a spread of 30.
  ScatterCoins(enemy.parent(), enemy.position().xy(), count, kSpreadPerCoin * count, value);
  --player.mAmyNum;
}

}  // namespace redoubt
