#include "game/player/tank/player_tank.h"

#include <algorithm>

#include "engine/system/time.h"
#include "game/battle/collision_world.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

// How far beyond the field's top edge the tank may drive toward the exit.
constexpr float kExitReach = 200;
// The engine is first heard 0.6 s after a standstill.
constexpr float kIdleAudioTime = 1.5F;
// How much of the tank must be under grass for it to be hidden.
constexpr float kCoverToHide = 0.9F;

// The length that two stretches share, given their lengths and how far apart their middles are.
float SharedLength(float a, float b, float apart) {
  return std::clamp((a + b) / 2 - std::abs(apart), 0.0F, std::min(a, b));
}

bool IsHidden(const Box& tank, const std::vector<GrassData>& grass) {
  float covered = 0;
  for (const GrassData& patch : grass) {
    const Vec2 apart = patch.mPos.xy() - tank.centre;
    covered += SharedLength(tank.size.x, patch.mWidth, apart.x) *
               SharedLength(tank.size.y, patch.mHeight, apart.y);
  }
  return covered >= kCoverToHide * tank.size.x * tank.size.y;
}

}  // namespace

void PlayerMoveAndFire::MoveAndFire() {
  if (!PlayerData::Instance().canOper || !mCanMove) return;
  Drive();
  if (bClickFire) AdvanceFireSequence();
}

void PlayerMoveAndFire::Drive() {
  const auto drive = [this](State state, DirCode dir) {
    mState = state;
    Advance(Along(dir) * (mSpeed * Time::Delta()));
    mMoveAudioTime += Time::Delta();
    if (mMoveAudioTime < mMoveAudioInterval) return;
    mMoveAudioTime -= mMoveAudioInterval;
    PlaySound("主角移动声效循环");
  };
  switch (iMoveDir) {
    case MoveDir::Up:
      return drive(State::FastUp, DirCode::Up);
    case MoveDir::Down:
      return drive(State::FastDown, DirCode::Down);
    case MoveDir::Left:
      return drive(State::FastLeft, DirCode::Left);
    case MoveDir::Right:
      return drive(State::FastRight, DirCode::Right);
    case MoveDir::Stop:
      mMoveAudioTime = kIdleAudioTime;
      mState = State::Stop;
      mDust->SetActive(false);
      return;
  }
}

void PlayerMoveAndFire::JudgeDontMove(const FixedList& dontmovething) {
  JudgeDontMove(dontmovething, MyCollider2DClass::Instance().mGrass);
}

void PlayerMoveAndFire::JudgeDontMove(const FixedList& dontmovething,
                                      const std::vector<GrassData>& grass) {
  KeepInsideField();
  ForEachBlocking(dontmovething, [this](const FixedObstacle&) { Revert(); });
  if (BlockedByMine(box())) Revert();
  mIsInvisible = IsHidden(box(), grass);
}

void PlayerMoveAndFire::KeepInsideField() {
  const Vec2 limit = range();
  if (std::abs(mPosX) > limit.x) mPosX = mLastPosX;

  const bool top_open = record_->IsStageWon() || record_->IsExitOpen();
  const float top = top_open ? mMapHeight / 2 + kExitReach : limit.y;
  // The top can close with the tank beyond it, which may then always come back down.
  if (mPosY > std::max(top, mLastPosY) || mPosY < -limit.y) mPosY = mLastPosY;
}

void PlayerMoveAndFire::JudgeMove(const MoverList& movething) {
  ForEachBlocking(movething, [&](const Mover& other) {
    if (IsEscapingBoss(other)) return;
    Revert();
    JudgeMoveAgain(movething);
  });
}

// A boss can arrive on top of the tank, or a portal set the tank down under one. Unlike a tank, a
// boss never works itself free, so it doesn't hold back a tank that is on its way out.
bool PlayerMoveAndFire::IsEscapingBoss(const Mover& other) const {
  const Box last{{mLastPosX, mLastPosY}, size()};
  return other.tag() == Tag::Boss && last.Overlaps(other.box()) &&
         Distance(proposed(), other.proposed()) > Distance(last.centre, other.proposed());
}

void PlayerMoveAndFire::SetPos() {
  JudgeState();
  TankMover::SetPos();
}

}  // namespace redoubt
