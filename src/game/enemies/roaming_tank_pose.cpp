// Which way a roaming tank faces: its picture, its sensor, its dust and its gun.

#include <array>
#include <string_view>

#include "engine/draw/animation_player.h"
#include "game/enemies/roaming_tank.h"
#include "game/enemies/tank_body.h"

namespace redoubt {
namespace {

// Pointers to members let one constant table serve every tank, each looking up its own pictures
// through it.
struct Facing {
  Ref<Object> RoamingTank::*moving;
  Ref<Object> RoamingTank::*firing;
  std::string_view animation;
  float dustGap;  // From the tank's rear to the dust's pivot.
  Vec3 dustRotation;
};

// By DirCode.
constexpr std::array<Facing, 4> kFacings{{
    {&RoamingTank::mMoveFront, &RoamingTank::mFireFront, "MoveFront", 84, {0, 0, 90}},
    {&RoamingTank::mMoveBack, &RoamingTank::mFireBack, "MoveBack", 84, {0, 0, -90}},
    {&RoamingTank::mMoveSide, &RoamingTank::mFireSide, "MoveSide", 86, {0, 180, -180}},
    {&RoamingTank::mMoveSide, &RoamingTank::mFireSide, "MoveSide", 86, {0, 0, -180}},
}};

// The direction's number is the index, so the rows above, like the reaches in Discharge, have to
// keep the order of DirCode.
const Facing& FacingOf(DirCode dir) { return kFacings[static_cast<size_t>(dir)]; }

}  // namespace

void RoamingTank::JudgeState() {
  mState = State{mDir, mIsFire};
  // mLastState is empty before the first call, so that call places everything. Later ones return
  // here unless something changed, which keeps the moving animation from being started anew each
  // time.
  if (mState == mLastState) return;
  ShowPicture(*mState);
  PlaceSensorAndDust(mDir);
  mLastState = mState;
}

void RoamingTank::ShowPicture(State state) {
  const Facing& facing = FacingOf(state.dir);
  mNowSprite = this->*(state.firing ? facing.firing : facing.moving);
  for (Object* picture : {mMoveFront, mMoveSide, mMoveBack, mFireFront, mFireSide, mFireBack}) {
    picture->SetActive(picture == mNowSprite);
  }
  // The side pictures face right.
  mNowSprite->SetRotation({0, state.dir == DirCode::Left ? 180.0F : 0, 0});

  auto& animation = mNowSprite->Require<AnimationPlayer>();
  if (state.firing) {
    animation.speed = 0;  // Until a shot plays it.
  } else {
    animation.Play(facing.animation);
  }
}

void RoamingTank::PlaceSensorAndDust(DirCode dir) {
  const float half_length = (IsVertical(dir) ? mTankHeight : mTankWidth) / 2;
  // The sensor's near edge meets the tank's front: for a tank 100 long and a sensor 300 long, the
  // middle lies 50 + 150 = 200 ahead. Facing up or down, the dust would then sit 50 + 84 = 134
  // behind.
  mAtt->SetPosition(GunOffset(dir) + Along(dir) * (half_length + mAttLength / 2));
  mAtt->SetAngle(IsVertical(dir) ? 0 : 90);
  mDust->SetPosition(Along(Opposite(dir)) * (half_length + FacingOf(dir).dustGap));
  mDust->SetRotation(FacingOf(dir).dustRotation);
}

Vec2 RoamingTank::GunOffset(DirCode dir) const {
  if (!IsVertical(dir)) return {0, mAttSidePosY};
  return {dir == DirCode::Down ? mAttFrontPosX : mAttBackPosX, 0};
}

void RoamingTank::PlayFireAnimation() {
  auto& animation = mNowSprite->Require<AnimationPlayer>();
  animation.speed = 1;
  // Successive shots use the same picture, so each has to play the animation from its beginning.
  animation.Restart();
}

RoamingTank::Muzzle RoamingTank::Discharge() {
  // The gun follows the picture that shows, not mDir, which may have turned since. JudgeState must
  // have run before, or mLastState is empty.
  const DirCode dir = mLastState->dir;
  const std::array reach{mBulletFrontPosY, mBulletBackPosY, mBulletSidePosX, mBulletSidePosX};
  const Vec2 offset = GunOffset(dir) + Along(dir) * reach[static_cast<size_t>(dir)];
  Require<TankBody>().Recoil(offset, dir);
  return {object().position().xy() + offset, dir};
}

}  // namespace redoubt
