/*
 * Moves an allied tank and fires its gun, on top of what RoamingTank provides. OnFrame runs only
 * the turn lockout and the shot clock; movement and blocking go through the Move, JudgeDontMove
 * and JudgeMove overrides. A shot passes from Fire to the PlayCreate routine, which waits for the
 * firing animation before CreateBullet.
 */
#include "game/player/allies/ally_tank.h"

#include <cmath>

#include "engine/content/schema.h"
#include "game/framework/object_manager.h"
#include "game/player/allies/ally_data.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"

namespace redoubt {
namespace {

constexpr double kStunSeconds = 3;

}  // namespace

COMPONENT(FriendlyMoveAndFire) { INHERITS(RoamingTank); }

void FriendlyMoveAndFire::OnFrame() {
  TickLockout();
  Fire();
}

void FriendlyMoveAndFire::Move() {
  // The stun halts roaming only; Fire does not test mCanMove.
  if (mCanMove) Roam();
}

void FriendlyMoveAndFire::JudgeDontMove(const FixedList& dontmovething) {
  TurnAtEdge(mPosX, mLastPosX, range().x);
  TurnAtEdge(mPosY, mLastPosY, range().y);
  ForEachBlocking(dontmovething, [this](const FixedObstacle&) { ReturnLastPos(); });
  StopAtMines();
}

void FriendlyMoveAndFire::TurnAtEdge(float& position, float last_position, float limit) {
  if (std::abs(position) <= limit) return;
  // Only the axis that crossed its limit is put back: with a limit of 500, a step from 498 to 503
  // returns to 498, and the tank turns.
  position = last_position;
  ChangeDir(mDir, true);
}

void FriendlyMoveAndFire::JudgeMove(const MoverList& movething) {
  ForEachBlocking(movething, [&](const Mover&) {
    if (!bcheck) return;
    ReturnLastPos();
    JudgeMoveAgain(movething);
  });
}

void FriendlyMoveAndFire::Fire() {
  if (TickShotClock(mIsFire)) Start(PlayCreate());
}

Routine FriendlyMoveAndFire::PlayCreate() {
  PlayFireAnimation();
  co_await Seconds(mAttAnimationInterval);
  CreateBullet();
}

void FriendlyMoveAndFire::CreateBullet() {
  const Muzzle muzzle = Discharge();
  auto* bullet = SpawnPooled<NormalBullet>("PlayerTanksBullet/" + mBulletName, muzzle.point,
                                           object().parent());
  // The path may name no template; the shot is then lost, though Discharge has already run.
  if (bullet == nullptr) return;
  bullet->Launch(muzzle.point, muzzle.dir);
  bullet->object().SetAngle(AngleOf(muzzle.dir));
  auto& record = bullet->Require<PlayerBulletData>();
  // A reused bullet still carries the record of its last shot, so type and damage are both written
  // every time.
  record.mType = PlayerBulletType::Allied;
  record.mDamage = Require<FriendlyData>().mDamage;
}

Routine FriendlyMoveAndFire::StopMove() {
  SetStunned(true);
  co_await Seconds(kStunSeconds);
  SetStunned(false);
}

// OnEnable also comes through here, so a tank reused in mid-stun starts out mobile and with its
// stun marker hidden.
void FriendlyMoveAndFire::SetStunned(bool stunned) {
  mCanMove = !stunned;
  Require<FriendlyData>().mabiObject->SetActive(stunned);
}

}  // namespace redoubt
