/*
 * Registers the pick-ups that only make a sound and go back to the pool, and gives them their
 * shared behaviour. OnFrame calls the virtual GetAbility once the item is taken; TimedPickup puts
 * a latch before it, which OnEnable clears for the next life.
 */
#include "game/player/pickups/simple_pickups.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/tank/player_tank.h"

namespace redoubt {

namespace {

constexpr float kBarrageHeadStart = 9;

}  // namespace

COMPONENT(SimplePickup) { INHERITS(AbilityParent); }

COMPONENT(TimedPickup) {
  INHERITS(SimplePickup);
  FIELDS(mSprite1, mSprite2);
}

COMPONENT(BarrageAbility) { INHERITS(TimedPickup); }
COMPONENT(DestructionAbility) { INHERITS(TimedPickup); }
COMPONENT(FireBulletAbility) { INHERITS(TimedPickup); }
COMPONENT(FireSkillAbility) { INHERITS(TimedPickup); }
COMPONENT(FireSpeedAbility) { INHERITS(TimedPickup); }
COMPONENT(MissileAbility) { INHERITS(TimedPickup); }
COMPONENT(PassAbility) { INHERITS(TimedPickup); }
COMPONENT(ShieldAbility) { INHERITS(TimedPickup); }
COMPONENT(ThroughAbility) { INHERITS(TimedPickup); }
COMPONENT(InfiniteFireAbility) { INHERITS(SimplePickup); }
COMPONENT(RebornAbility) { INHERITS(SimplePickup); }
COMPONENT(RecoveryHpSkillAbility) { INHERITS(SimplePickup); }
COMPONENT(SuperBoomAbility) { INHERITS(SimplePickup); }

void SimplePickup::OnFrame() {
  Move();
  if (IsTaken()) GetAbility();
}

void SimplePickup::GetAbility() {
  PlayPickUpSound();
  ReturnToPool(object());  // One that came from no pool is destroyed.
}

void TimedPickup::GetAbility() {
  if (mCanTimeSpeed) return;
  mCanTimeSpeed = true;
  SimplePickup::GetAbility();
}

void TimedPickup::OnEnable() {
  // The base draws the new drift and starts the trigger's delay, so it has to run here too.
  SimplePickup::OnEnable();
  mCanTimeSpeed = false;
  mSpeedTime = 0;
}

void BarrageAbility::OnDisable() {
  TimedPickup::OnDisable();
  // The base clears only the pop clock; this also clears both flags behind IsTaken.
  ResetData();
}

void BarrageAbility::OnExit(Trigger& other) {
  TimedPickup::OnExit(other);
  // The clock is set, not added to, so driving off repeatedly builds up no more than one head
  // start.
  if (other.tag() == Tag::Player)
    other.Require<PlayerMoveAndFire>().mBarrageTime = kBarrageHeadStart;
}

}  // namespace redoubt
