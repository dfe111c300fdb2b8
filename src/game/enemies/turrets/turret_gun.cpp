/*
 * Gives turrets a clock that stops with bPause, and switches their pictures by it. OnFrame calls
 * Operate, where a subclass advances the clock through TickTo and acts when that returns true. A
 * charging gun calls Recoil at a shot and UpdatePicture every frame.
 */
#include "game/enemies/turrets/turret_gun.h"

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(TurretGun) { FIELDS(mAttInterval, flashes); }

COMPONENT(ChargingTurretGun) {
  INHERITS(TurretGun);
  FIELDS(mBulletName, mFireAnimationTime, mStandby, mFire);
}

void TurretGun::OnEnable() { flashes->SetActive(false); }

void TurretGun::OnFrame() {
  if (!PlayerData::Instance().bPause) Operate();
}

bool TurretGun::TickTo(float due) {
  mAttTime += Time::Delta();
  if (mAttTime < due) return false;
  // Subtracting keeps the overshoot, so shots don't drift. With an interval of 2, a due time of
  // 0.5 leaves the clock at about -1.5, and the next shot comes 2 seconds later.
  mAttTime -= mAttInterval;
  return true;
}

void TurretGun::Flash() {
  // The flashes may still be on from the last shot, and only switching on starts them.
  flashes->SetActive(false);
  flashes->SetActive(true);
}

void ChargingTurretGun::UpdatePicture() {
  const bool charging = mAttTime >= mFireAnimationTime;
  mState = charging ? State::Fire : State::Standby;
  if (mState == mLastState) return;
  mFire->SetActive(charging);
  mStandby->SetActive(!charging);
  (charging ? mFire : mStandby)->Require<AnimationPlayer>().Play(charging ? "Fire" : "Standby");
  mLastState = mState;
}

void ChargingTurretGun::Recoil() {
  // TickTo has just wound the clock back, so this normally brings out the standby picture before
  // Recoil plays on it. The UpdatePicture that ends the frame then finds no change and leaves the
  // recoil running.
  UpdatePicture();
  mStandby->Require<AnimationPlayer>().Play("Recoil");
  Flash();
}

}  // namespace redoubt
