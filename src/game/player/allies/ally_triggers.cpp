/*
 * Holds the two triggers of an allied tank: the front one asks for fire while it has a target, and
 * the hurt box turns contacts into lost hit points or a stun. The hurt box never removes the tank
 * itself; it lowers mHp in the parent's FriendlyData, whose own frame step deals with the death.
 */
#include "game/player/allies/ally_triggers.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/block.h"
#include "game/battle/effects/blasts.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/player/allies/ally_data.h"
#include "game/player/allies/ally_tank.h"

namespace redoubt {

COMPONENT(FriendlyAtt) {}
COMPONENT(FriendlyBeAtt) {}

void FriendlyAtt::OnCreate() { tank_ = object().GetAbove<FriendlyMoveAndFire>(); }

bool FriendlyAtt::IsTarget(const Trigger& other) const {
  if (other.tag() == Tag::Obstacle) {
    return other.Require<ObstaclesData>().mType != ObstacleType::BaseWall;
  }
  return other.tag() == Tag::Amy || other.tag() == Tag::Boss;
}

void FriendlyAtt::Report() { tank_->mNeedFire = !mObstacle.empty(); }

void FriendlyBeAtt::OnFrame() {
  for (const float damage : TickStorms()) Record().mHp -= damage;
}

void FriendlyBeAtt::OnEnter(Trigger& other) {
  switch (other.tag()) {
    case Tag::AmyBullet:
    case Tag::DanMuBullet:
      TakeShot(other);
      break;
    case Tag::ElectroTornado:
      EnterStorm(other);
      break;
    case Tag::Stabball:
      // A ball that cannot move does no harm.
      if (other.Require<Stabball>().mCanMove) Record().mHp = 0;
      break;
    case Tag::Boss:
      SpawnBlast(Blast::Base, *object().parent());
      // A boss kills as the mines do. This blast shows at the contact, and Death adds its own once
      // it finds the hit points at zero.
      [[fallthrough]];
    case Tag::MineBoom:
    case Tag::MineFlame:
      Record().mHp = 0;
      break;
    default:
      break;
  }
}

void FriendlyBeAtt::TakeShot(const Trigger& shot) {
  const auto& data = shot.Require<AmyBulletData>();
  // A bullet of this type stuns instead of wounding, so its mDamage is not read.
  if (data.mType == AmyBulletType::Mabi) {
    Start(Record().Require<FriendlyMoveAndFire>().StopMove());
  } else {
    Record().mHp -= data.mDamage;
  }
}

// The record sits on the object above the hurt box, so the box must have a parent.
FriendlyData& FriendlyBeAtt::Record() const { return object().parent()->Require<FriendlyData>(); }

}  // namespace redoubt
