/*
 * Rolls the ball along one axis and lets contacts start, stop or turn it. OnFrame moves it through
 * Move, which also turns it back at the edge of the field, while OnEnter changes mDir and
 * mCanMove. The position lives in mPosX and mPosY and is written to the object as the ball rolls,
 * so an object that is put elsewhere needs Reset before the ball follows. Face and SetRolling both
 * act on the picture in mNow.
 */
#include "game/battle/hazards/spiked_ball.h"

#include <optional>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/time.h"
#include "game/battle/block.h"
#include "game/battle/hazards/mine.h"
#include "game/battle/hazards/roaming.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/angled_bullets.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"

namespace redoubt {

namespace {

// After a contact that changed it, the ball ignores others for this long.
constexpr double kContactGap = 0.5;

DirCode NearestDirection(float radians) {
  constexpr float kEighth = kPi / 4;
  if (radians > 3 * kEighth || radians <= -3 * kEighth) return DirCode::Left;
  if (radians > kEighth) return DirCode::Up;
  return radians > -kEighth ? DirCode::Right : DirCode::Down;
}

// The way that a bullet sets a resting ball rolling, if it is of a kind that does.
std::optional<DirCode> PushOf(const Trigger& bullet) {
  switch (bullet.Require<PlayerBulletData>().mType) {
    case PlayerBulletType::Normal:
    case PlayerBulletType::Fire:
      return bullet.Require<NormalBullet>().mDir;
    case PlayerBulletType::Angled:
      return NearestDirection(bullet.Require<SideBullet>().mAngle);
    default:
      return std::nullopt;
  }
}

// The tag is tested first, so Require asks for ObstaclesData on obstacles alone.
bool TurnsBall(const Trigger& other) {
  if (other.tag() != Tag::Obstacle) return false;
  const ObstacleType type = other.Require<ObstaclesData>().mType;
  return type == ObstacleType::Iron || type == ObstacleType::CoinBrick;
}

}  // namespace

COMPONENT(Stabball) { FIELDS(mDamage, mSpeed, mFront, mSide, mNow); }

void Stabball::OnCreate() { Reset(); }

void Stabball::Reset() {
  mPosX = object().position().x;
  mPosY = object().position().y;
  mDir = DirCode::Down;
  mCanChangeDir = true;
  SetRolling(false);
}

void Stabball::StopMove() {
  NoteContact();
  mDir = DirCode::Down;
  SetRolling(false);
}

void Stabball::SetFront() { Show(mFront); }

void Stabball::SetSide() { Show(mSide); }

void Stabball::OnFrame() { Move(); }

void Stabball::Move() {
  if (!mCanMove || PlayerData::Instance().bPause) return;
  const Vec2 heading = Along(mDir);
  Vec2 point = Vec2{mPosX, mPosY} + heading * (mSpeed * Time::Delta());
  const float range = IsVertical(mDir) ? kRoamingRange.y : kRoamingRange.x;
  // The product is the distance travelled out along the heading, so one test serves both ends of
  // an axis. Rolling left at x = -870 gives 870, which is past 864.5; the heading's parts add up
  // to -1, and x becomes -864.5.
  if (Dot(point, heading) >= range) {
    (IsVertical(mDir) ? point.y : point.x) = range * (heading.x + heading.y);
    // Once the ball faces back, the product is negative in the next frame, so a ball that lies
    // right on the edge doesn't turn again.
    Face(Opposite(mDir));
    PlaySound("刺球碰到外围阻挡瞬间");
  }
  mPosX = point.x;
  mPosY = point.y;
  object().SetPosition(point);
}

void Stabball::OnEnter(Trigger& other) {
  // Both conditions must hold: an exit has set mCanChangeDir again, and more than half a second
  // has passed. After a contact at 10.0 s, one at 10.4 s does nothing even if the ball has left
  // the first.
  if (!mCanChangeDir || Time::Real() - lastTime <= kContactGap) return;
  if (other.tag() == Tag::PlayerBullet) {
    NoteContact();
    PlaySound("我方子弹碰到刺球瞬间");
    // A rolling ball gets no push, so whatever bullet hits it stops it. A resting one stays at
    // rest if PushOf finds no direction.
    const std::optional<DirCode> push = mCanMove ? std::nullopt : PushOf(other);
    // Face comes before SetRolling, because it may switch mNow, and the animation speed must reach
    // the picture that is then shown.
    if (push) Face(*push);
    SetRolling(push.has_value());
  } else if (TurnsBall(other)) {
    NoteContact();
    Face(Opposite(mDir));
  } else if (other.tag() == Tag::MineBeAtt) {
    StopMove();
    other.object().parent()->Require<Mine>().MineBomb();
  }
}

void Stabball::OnExit(Trigger& other) {
  if (other.tag() == Tag::PlayerBullet || other.tag() == Tag::MineBeAtt || TurnsBall(other)) {
    mCanChangeDir = true;
  }
}

void Stabball::NoteContact() {
  lastTime = Time::Real();
  mCanChangeDir = false;
}

void Stabball::Face(DirCode dir) {
  mDir = dir;
  // This chooses mNow, so it has to precede the Play below.
  IsVertical(dir) ? SetFront() : SetSide();
  const bool forward = dir == DirCode::Down || dir == DirCode::Right;
  mNow->Require<AnimationPlayer>().Play(forward ? "Forward" : "Backward");
}

void Stabball::SetRolling(bool rolling) {
  mCanMove = rolling;
  mNow->Require<AnimationPlayer>().speed = rolling ? 1 : 0;
}

void Stabball::Show(Object* picture) {
  mNow = picture;
  mFront->SetActive(picture == mFront);
  mSide->SetActive(picture == mSide);
}

}  // namespace redoubt
