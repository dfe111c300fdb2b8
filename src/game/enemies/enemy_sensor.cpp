#include "game/enemies/enemy_sensor.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/enemies/enemy_tank.h"
#include "game/player/tank/player_tank.h"

namespace redoubt {

COMPONENT(AmyAtt) {}

void AmyAtt::OnCreate() { tank_ = object().GetAbove<AmyTanksMoveAndFire>(); }

bool AmyAtt::IsTarget(const Trigger& other) const {
  const Tag tag = other.tag();
  return tag == Tag::Player || tag == Tag::Obstacle || tag == Tag::Friendly;
}

// A hidden player alone in the sensor changes nothing: a tank that was firing goes on.
void AmyAtt::Report() {
  bool sees_player = false;
  bool sees_other = false;
  for (const Object* target : mObstacle) {
    if (target->tag() == Tag::Player) {
      sees_player = !target->Require<PlayerMoveAndFire>().mIsInvisible;
    } else {
      sees_other = true;
    }
  }

  if (sees_player) {
    tank_->OnFindPlayer();
  } else if (sees_other || mObstacle.empty()) {
    tank_->mNeedFire = sees_other;
  }
}

}  // namespace redoubt
