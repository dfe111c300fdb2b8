/*
 * Turns the tank's state into what is seen: the sprite for its direction and sprite set, the
 * animation, the dust and the place of the front box. JudgeState() acts only when the state
 * changes. No field stores the direction; Facing() reads it back from the sprite that is shown,
 * and firing and level changes depend on that answer.
 */
#include "game/player/tank/player_tank.h"

#include "engine/contact/trigger.h"
#include "engine/draw/animation_player.h"

namespace redoubt {
namespace {

constexpr Vec3 kMirrored{0, 180, 0};
constexpr float kRamDepth = 20;
constexpr float kSideRamWidth = 90;

// The front box and the dust for one direction, in the frame of their half-turned parent.
struct Pose {
  // The parent's half turn negates both axes, so {0, 89} lies on the tank's lower side.
  Vec2 ramPosition;
  float ramAngle;
  Vec2 dustPosition;
  Vec3 dustRotation;
};

// By DirCode.
constexpr std::array<Pose, 4> kPoses{{
    {{0, 89}, 180, {0, -122}, {0, 0, -90}},
    {{0, -89}, 0, {0, 136}, {0, 0, 90}},
    {{78, 0}, 90, {-128, 10.25F}, {0, 0, 180}},
    {{-78, 0}, -90, {128, 10.25F}, {0, 180, 180}},
}};

// The one of three things that belongs to the side from which the tank is seen.
template <class T>
const T& ForFacing(DirCode facing, const T& front, const T& back, const T& side) {
  if (!IsVertical(facing)) return side;
  return facing == DirCode::Down ? front : back;
}

// Plays a state such as "MoveSide" or, in the second sprite set, "MoveSide2".
void Animate(const Object& sprite, std::string_view action, DirCode facing, size_t set,
             float speed) {
  auto& player = sprite.Require<AnimationPlayer>();
  player.speed = speed;
  player.Play(Concat(action, ForFacing<std::string_view>(facing, "Front", "Back", "Side"),
                     set > 0 ? "2" : ""));
}

}  // namespace

void PlayerMoveAndFire::JudgeState() {
  // Without this the animation would be asked to play anew on each call.
  if (mState == mLastState) return;
  mLastState = mState;
  switch (mState) {
    case State::FastUp:
      return ShowDriving(DirCode::Up);
    case State::FastDown:
      return ShowDriving(DirCode::Down);
    case State::FastLeft:
      return ShowDriving(DirCode::Left);
    case State::FastRight:
      return ShowDriving(DirCode::Right);
    case State::Fire:
      return ShowFiring();
    case State::Stop:
      // The last sprite stays visible, so a tank at rest still has a direction to fire in.
      return mDust->SetActive(false);
  }
}

void PlayerMoveAndFire::ShowDriving(DirCode dir) {
  // Must come first, since the animation is played on mNowSprite, which this sets.
  ShowSprite(*ForFacing(dir, mMoveFront, mMoveBack, mMoveSide)[shapIndex], dir);
  Animate(*mNowSprite, "Move", dir, shapIndex, 1);

  const Pose& pose = kPoses[static_cast<size_t>(dir)];
  mAtt->SetPosition(pose.ramPosition);
  mAtt->SetAngle(pose.ramAngle);
  mAtt->Require<Trigger>().size = {IsVertical(dir) ? attWidth : kSideRamWidth, kRamDepth};
  mDust->SetPosition(pose.dustPosition);
  mDust->SetRotation(pose.dustRotation);
  mDust->SetActive(true);
}

void PlayerMoveAndFire::ShowFiring() {
  const std::optional<DirCode> facing = Facing();
  if (!facing) return;
  ShowSprite(*ForFacing(*facing, mFireFront, mFireBack, mFireSide)[shapIndex], *facing);
  Animate(*mNowSprite, "Fire", *facing, shapIndex, mPlaySpeed);
  mDust->SetActive(false);
}

void PlayerMoveAndFire::ShowSprite(Object& sprite, DirCode facing) {
  if (mNowSprite && mNowSprite != &sprite) mNowSprite->SetActive(false);
  mNowSprite = &sprite;
  // Left is the side view turned about; Facing() tells left from right by this turn alone.
  sprite.SetWorldRotation(facing == DirCode::Left ? kMirrored : Vec3());
  sprite.SetActive(true);
}

void PlayerMoveAndFire::ChangeShap(size_t index) {
  // The index is unsigned, so a level of -1 arrives as a huge number and is refused here. The
  // other five sets must be as long as mMoveBack, the one that is checked.
  if (index >= mMoveBack.size() || index == shapIndex) return;
  if (!mNowSprite) {
    mNowSprite = mMoveBack[shapIndex];
    mNowSprite->Require<AnimationPlayer>().speed = 0;
  }
  // Finds the same view in the new set: a tank shown firing sideways stays so. A sprite that is in
  // no set is kept.
  Object* successor = mNowSprite;
  for (const SpriteSets* kind :
       {&mMoveFront, &mMoveSide, &mMoveBack, &mFireFront, &mFireSide, &mFireBack}) {
    if ((*kind)[shapIndex].get() == mNowSprite.get()) successor = (*kind)[index];
  }
  // Facing() compares with the sets at the old shapIndex, so the index may change only afterwards.
  // Changed earlier, nothing would match and a tank facing left would be shown as facing up,
  // without its turn.
  ShowSprite(*successor, Facing().value_or(DirCode::Up));
  shapIndex = index;
}

// Both the driving and the firing sprite of a view count, because the firing one stays on after
// the shot. Empty if the shown sprite isn't in the current set.
std::optional<DirCode> PlayerMoveAndFire::Facing() const {
  const auto shows = [this](const SpriteSets& moving, const SpriteSets& firing) {
    const Object* shown = mNowSprite;
    return shown == moving[shapIndex] || shown == firing[shapIndex];
  };
  if (shows(mMoveBack, mFireBack)) return DirCode::Up;
  if (shows(mMoveFront, mFireFront)) return DirCode::Down;
  if (!shows(mMoveSide, mFireSide)) return std::nullopt;
  return mNowSprite->IsTurned() ? DirCode::Left : DirCode::Right;
}

}  // namespace redoubt
