#pragma once

#include <vector>

#include "engine/widgets/image.h"

namespace redoubt {

class CoinAnimationEx;

// Pays a reward with a burst of coins that fly to the coin counter. Its object is hidden while
// idle. The reward is credited when the coins land, or when the effect is cut short: exactly once.
class CoinWordAnimationEx final : public Component {
 public:
  float minSpeedX = 0;  // The range of a coin's starting velocity.
  float maxSpeedX = 0;
  float minSpeedY = 0;
  float maxSpeedY = 0;
  float timeToCollect = 0.5F;  // The length of the flight.
  float timeToBoom = 0;        // These two have no effect.
  float timeToStop = 0;
  Ref<Image> coin;     // The child that the coins are copied from.
  Ref<Object> target;  // The coin counter.

  // While the effect is busy, the amount is credited at once.
  void AddMoney(int addMoney);
  // Starts a burst of `count` / 100 coins, unless one runs.
  void BoombToCollectCurrency(int count, Vec3 to);
  // Ends the burst without crediting its amount, which stays pending.
  void StopAni();

 private:
  using Coins = std::vector<Ref<CoinAnimationEx>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Burst(int count, Vec3 to);
  Routine SpringOut(Coins coins);
  Routine Fly(Coins coins, Vec3 to);
  void Credit();

  int mAddMoney = 0;                // The amount still to be credited.
  RoutineId ani = RoutineId::None;  // The running burst.
  Ref<Object> parentOfCurrency;     // Holds its coins.
  Vec3 _startPos;
};

}  // namespace redoubt
