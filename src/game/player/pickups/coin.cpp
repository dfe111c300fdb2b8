/*
 * Drives a coin until it is collected or expires, and the effect that replaces a collected one.
 * CoinMove moves first and tests for the tank before the clock, so a coin touched on its last
 * frame still pays. Both endings return the coin to its pool.
 */
#include "game/player/pickups/coin.h"

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/time.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {

namespace {

constexpr float kExpiry = 16;  // On the pop clock, which starts at 1 for a coin.
constexpr float kRiseSpeed = 800;
constexpr float kFadePerSecond = 2.5F;

}  // namespace

COMPONENT(CoinMove) {
  INHERITS(AbilityParent);
  FIELDS(mAddMoney);
}

COMPONENT(CoinDisappear) {
  INHERITS(ShortLived);
  FIELDS(mSprite);
}

void CoinMove::OnFrame() {
  Move();
  if (IsTaken()) {
    GetMoney();
  } else if (mMoveTime >= kExpiry) {
    CoinDrop();
  }
}

void CoinMove::GetMoney() {
  PlaySound("coin");
  PlayerData::Instance().MoneyUp(mAddMoney);
  const Vec3 point = object().position();
  auto* effect = SpawnPooled<CoinDisappear>("UI/Blasts/CoinDisappear", point, object().parent());
  // The effect rewrites its height from this field on every frame.
  if (effect != nullptr) effect->mPosY = point.y;
  MyDestory();
}

void CoinMove::CoinDrop() {
  SpawnBlast(Blast::CoinExpiry, object());
  MyDestory();
}

void CoinMove::MyDestory() { ReturnToPool(object()); }

// A reused effect still has the faded colour of its last life.
void CoinDisappear::OnEnable() { mSprite->Require<SpriteView>().color = kWhite; }

void CoinDisappear::OnFrame() {
  ShortLived::OnFrame();
  mPosY += kRiseSpeed * Time::Delta();
  // Opacity is 0.5 at 0.2 seconds and reaches 0 at 0.4, the mPlayPro set in the constructor.
  mSprite->Require<SpriteView>().color = kWhite.Faded(1 - kFadePerSecond * mPlayTime);
  object().SetPosition({object().position().x, mPosY});
}

}  // namespace redoubt
