/*
 * Sets up the player's tank, clears what an earlier life left behind, and runs the part of its
 * work that goes by frames: the blink, the fire speed and the weapon timers. It works closely with
 * MainTankAData on the same object, which OnCreate has to fetch before OnEnable can use it.
 */
#include "game/player/tank/player_tank.h"

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr float kParalysisSeconds = 3;
constexpr float kFaintestBlink = 0.5F;
// More than one period of the blink, so that it shows on its first frame.
constexpr float kBlinkHeadStart = 0.03F;

}  // namespace

COMPONENT(PlayerMoveAndFire) {
  INHERITS(TankMover);
  FIELDS(mBulletName, mFireBulletName, mSpeed, mMoveAudioInterval, mAttInterval,
         mAttAnimationInterval, shakeFps);
  FIELDS(mMoveFront, mMoveSide, mMoveBack, mFireFront, mFireSide, mFireBack, mAtt, mDust,
         muzzleFlash);
}

void PlayerMoveAndFire::OnCreate() {
  record_ = &Require<MainTankAData>();
  SetFireSpeed();
  PlaceAt(object().position());
  mNowSprite = mMoveBack[shapIndex];
}

// A rebuild may have taken the tank away while it was paralysed, firing or on a mine.
void PlayerMoveAndFire::OnEnable() {
  mCanMove = true;
  CancelFire();
  shanWudi = 0;
  mLastState = State::Stop;
  mMine.clear();
  mOutMine.clear();
  muzzleFlash->SetActive(false);
  record_->mabiObject->SetActive(false);
}

void PlayerMoveAndFire::OnFrame() {
  if (record_->IsStageWon()) return;
  Blink();
  // Written on every frame, blinking or not, because the shown sprite may change and each one
  // keeps the opacity it last had.
  if (mNowSprite) mNowSprite->Require<SpriteView>().color = kWhite.Faded(alph);
  // Read again on each frame, so that a changed fire speed counts at once.
  SetFireSpeed();
  // Paralysis therefore holds the barrage and crescent timers too.
  if (mCanMove) CreateBarrage();
}

void PlayerMoveAndFire::ResetData() {
  mState = State::FastUp;
  JudgeState();
}

void PlayerMoveAndFire::ResetPos(Vec3 position) {
  PlaceAt(position);
  mState = mLastState = State::Stop;
}

void PlayerMoveAndFire::SetFireSpeed() { mPlaySpeed = PlayerData::Instance().FireSpeedTime; }

void PlayerMoveAndFire::StartWudiTexiao(float seconds) {
  // A new blink replaces the time left of an old one and does not extend it.
  shanWudi = seconds;
  fps = shakeFps;
  frameTime = kBlinkHeadStart;
}

void PlayerMoveAndFire::Blink() {
  // Also the resting case: with no blink running, the tank stays fully opaque.
  if (shanWudi <= Time::Delta()) {
    shanWudi = 0;
    alph = 1;
    return;
  }
  shanWudi -= Time::Delta();
  frameTime += Time::Delta();
  // At 45 a second the period is about 0.022 seconds, so with frames of 0.017 the opacity changes
  // on every second frame.
  if (frameTime > 1 / fps) {
    frameTime = 0;
    alph = Random::Between(kFaintestBlink, 1);
  }
}

Routine PlayerMoveAndFire::StopMove() {
  record_->mabiObject->SetActive(true);
  mCanMove = false;
  co_await Seconds(kParalysisSeconds);
  mCanMove = !record_->mIsDead;  // A wreck stays where it is.
  record_->mabiObject->SetActive(false);
}

}  // namespace redoubt
