/*
 * Shows a reward as coins that spring out, hang and fly to the target, and holds back the credit
 * until they land. AddMoney activates the object, whose OnEnable starts the burst; the burst ends
 * by deactivating the object, and OnDisable then credits what is pending. Hiding the object early
 * takes the same path, so no amount is lost. A copy of the pending amount stays in the player data
 * until Credit clears it.
 */
#include "game/ui/rewards/coin_effect.h"

#include <algorithm>
#include <utility>

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/rewards/burst_coin.h"

namespace redoubt {
namespace {

constexpr int kCountPerCoin = 100;
constexpr int kCoinsPerBurst = 20;
constexpr size_t kCoinsPerGroup = 3;
constexpr double kGroupInterval = 0.1;
constexpr double kHangTime = 0.7;

}  // namespace

COMPONENT(CoinWordAnimationEx) {
  FIELDS(minSpeedX, maxSpeedX, minSpeedY, maxSpeedY, timeToCollect, timeToBoom, timeToStop, coin,
         target);
}

void CoinWordAnimationEx::OnCreate() {
  _startPos = object().worldPosition();
  coin->object().SetActive(false);
}

void CoinWordAnimationEx::OnEnable() {
  StopAni();
  const Object& goal = target ? *target : object();
  // 20 * 100 is divided by 100 again on the way to Burst, so 20 coins fly whatever the reward is
  // worth.
  BoombToCollectCurrency(kCoinsPerBurst * kCountPerCoin, goal.worldPosition());
}

void CoinWordAnimationEx::OnDisable() {
  StopAni();
  Credit();
}

void CoinWordAnimationEx::AddMoney(int addMoney) {
  const bool idle = !object().active();
  if (idle) object().SetActive(true);
  if (idle && running()) {
    mAddMoney = addMoney;
    PlayerData::Instance().SaveMoneyInFlight(addMoney);
    return;
  }
  // Below a hidden parent no coin would ever land.
  if (idle) object().SetActive(false);
  // Credited directly, which leaves mAddMoney alone: a running burst still owes its own amount.
  PlayerData::Instance().MoneyUp(addMoney);
}

void CoinWordAnimationEx::BoombToCollectCurrency(int count, Vec3 to) {
  if (ani != RoutineId::None || !running()) return;
  parentOfCurrency = &Object::Create("parentOfCurrency", &object());
  ani = Start(Burst(count / kCountPerCoin, to));
}

void CoinWordAnimationEx::StopAni() {
  // Taking the id first makes a second call harmless, and parentOfCurrency is touched only if a
  // burst has created it.
  if (std::exchange(ani, RoutineId::None) == RoutineId::None) return;
  StopRoutines();
  // The coins are children of this object and go with it.
  parentOfCurrency->Destroy();
}

Routine CoinWordAnimationEx::Burst(int count, Vec3 to) {
  Coins coins;
  for (int i = 0; i < count; ++i) {
    coins.emplace_back(&Clone(coin->object(), parentOfCurrency).Require<CoinAnimationEx>());
  }
  PlaySound(kCoinsSound);
  co_await SpringOut(coins);
  co_await Seconds(kHangTime);
  co_await Fly(coins, to);
  object().SetActive(false);  // Which credits the amount and clears the coins away.
}

Routine CoinWordAnimationEx::SpringOut(Coins coins) {
  for (size_t i = 0; i < coins.size(); ++i) {
    // Waits before coins 3, 6, 9 and so on up to 18: 20 coins leave in seven groups over 0.6 s.
    if (i > 0 && i % kCoinsPerGroup == 0) co_await Seconds(kGroupInterval);
    coins[i]->mDeltaX = Random::Between(minSpeedX, maxSpeedX);
    coins[i]->mDeltaY = Random::Between(minSpeedY, maxSpeedY);
    coins[i]->mRotationZ = Random::Between(0, 360);  // In step, they would all flicker as one.
    coins[i]->object().SetActive(true);
  }
}

// Routines run after the coins' own movement, so the straight flight is what shows.
Routine CoinWordAnimationEx::Fly(Coins coins, Vec3 to) {
  std::vector<Vec3> starts;
  for (CoinAnimationEx* flyer : coins) {
    starts.push_back(flyer->object().worldPosition());
    // A coin that has fallen out of sight had its image switched off; bfly then keeps it on.
    flyer->Require<Image>().SetEnabled(true);
    flyer->bfly = true;
  }
  for (float timer = 0; timer < timeToCollect;) {
    timer += Time::Delta();
    // With a flight of 0.5 s, 0.2 s gives a share of 0.4. The cap puts the last step exactly on
    // the target, and a flight of 0 s never enters the loop, so nothing is divided by 0.
    const float share = std::min(timer / timeToCollect, 1.0F);
    for (size_t i = 0; i < coins.size(); ++i) {
      coins[i]->object().SetWorldPosition(starts[i] + (to - starts[i]) * share);
    }
    co_await NextFrame();
  }
}

void CoinWordAnimationEx::Credit() {
  // Hiding the object with nothing pending must not touch the saved amount.
  if (mAddMoney == 0) return;
  PlayerData::Instance().MoneyUp(std::exchange(mAddMoney, 0));
  // Cleared after the credit, so the amount is at no point missing from both places.
  PlayerData::Instance().SaveMoneyInFlight(0);
}

}  // namespace redoubt
