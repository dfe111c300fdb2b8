/*
 * Takes coins from the pool and sets them up; ScatterCoins only picks the random points.
 */
#include "game/player/pickups/coin_drops.h"

#include "engine/system/random.h"
#include "game/framework/object_manager.h"
#include "game/player/pickups/coin.h"

namespace redoubt {

void DropCoin(Object* parent, Vec2 at, int value) {
  auto* coin = SpawnPooled<CoinMove>("UI/Obstacles/Coin", at, parent);
  if (coin == nullptr) return;
  // Move places the coin from these fields, so without them it would leave the spawn point on its
  // first frame.
  coin->mPosX = at.x;
  coin->mPosY = at.y;
  coin->mAddMoney = value;
  coin->mMoveTime = 1;  // No bounce, and a second of drift.
}

void ScatterCoins(Object* parent, Vec2 centre, int count, int spread, int value) {
  const auto offset = [spread] { return static_cast<float>(Random::Range(-spread, spread)); };
  for (int i = 0; i < count; ++i) DropCoin(parent, centre + Vec2{offset(), offset()}, value);
}

}  // namespace redoubt
