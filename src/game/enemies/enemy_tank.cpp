/*
 * Drives an enemy tank's frame step, movement and collision responses. The Judge methods send it
 * back to its last position when an edge, a fixed obstacle or another mover is in the way. A skill
 * stops movement, firing and both checks through isSkill, while the enemy freeze stops only
 * movement and firing.
 */
#include "game/enemies/enemy_tank.h"

#include <cmath>

#include "engine/content/schema.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/off_screen_arrow.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr float kStepFromEdge = 10;

}  // namespace

COMPONENT(AmyTanksMoveAndFire) {
  INHERITS(RoamingTank);
  FIELDS(xuli, skillTime, mJumpSkill, mDaodanSkill);
}

void AmyTanksMoveAndFire::OnCreate() {
  RoamingTank::OnCreate();
  tankData = Get<AmyTanksData>();
}

// The last life may have ended in the middle of a shot or a skill.
void AmyTanksMoveAndFire::OnEnable() {
  needFire = false;
  mFireType = FireType::Single;
  if (xuli) xuli->SetActive(false);
  AbandonSkill();
}

void AmyTanksMoveAndFire::OnFrame() {
  // Placed before the halt check, so the arrow stays right during a skill or a freeze.
  SetArrow();
  if (IsHalted()) return;
  TickLockout();
  Fire();
}

bool AmyTanksMoveAndFire::IsHalted() const { return isSkill || PlayerData::Instance().bPause; }

void AmyTanksMoveAndFire::Move() {
  if (IsHalted()) return;
  Roam();
  DoSkill();
}

void AmyTanksMoveAndFire::JudgeDontMove(const FixedList& dontmovething) {
  if (isSkill) return;
  TurnAtEdge(mPosX, mLastPosX, range().x);
  TurnAtEdge(mPosY, mLastPosY, range().y);
  ForEachBlocking(dontmovething, [this](const FixedObstacle& obstacle) {
    // During a lockout bcheck is false and turrets no longer block, but other fixed obstacles
    // still do.
    if (bcheck || obstacle.tag != Tag::Battery) ReturnLastPos();
  });
  StopAtMines();
}

void AmyTanksMoveAndFire::TurnAtEdge(float& position, float& last_position, float limit) {
  if (std::abs(position) <= limit) return;
  last_position -= std::copysign(kStepFromEdge, position);
  // With a limit of 300, a position of 303 and a last position of 299, both become 289, clear of
  // the edge.
  position = last_position;
  ChangeDir(mDir, false);
}

void AmyTanksMoveAndFire::JudgeMove(const MoverList& movething) {
  if (isSkill || !bcheck) return;
  ForEachBlocking(movething, [&](const Mover& other) {
    if (!bcheck && other.tag() != Tag::Player) return;  // A lockout has begun during this scan.
    ReturnLastPos();
    JudgeMoveAgain(movething);
  });
}

void AmyTanksMoveAndFire::SetArrow() {
  PlaceOffScreenArrow(mArrow, mCamera, object().position().xy(), size());
}

void AmyTanksMoveAndFire::UnSpawnArrow() {
  if (mArrow) ReturnToPool(*mArrow);
  // Cleared so that a second call cannot return the same arrow twice.
  mArrow = nullptr;
}

}  // namespace redoubt
