/*
 * Carries out a missile strike, driven by the ends of two animations. On the second end of the
 * launcher's animation, DaodanScript switches the launcher off and has the director create the
 * strike. When the picture's fall ends, DaodanDownEvent switches on the impact box, hurts the
 * player and the allies that it overlaps, leaves a crater and reports the missile to the director.
 */
#include "game/battle/hazards/missile.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/framework/audio_manager.h"
#include "game/player/allies/ally_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {

namespace {

void HurtPlayer(const Trigger& impact) {
  MainTankAData& player = *PlayerData::Instance().tankScript;
  if (player.IsUntouchable()) return;
  const float distance = impact.DistanceTo(player.Require<Trigger>());
  // A negative distance means that the two overlap; at zero they only touch, which is no hit.
  if (distance >= 0) return;
  player.OnBeAttacked(1);
  Log::Warning("sagasgsdfdf  distance:", distance);
}

void HurtAllies(const Trigger& impact) {
  for (const Mover* mover : MyCollider2DClass::Instance().mMoveThings) {
    if (mover->tag() != Tag::Friendly || !mover->object().active()) continue;
    if (impact.DistanceTo(mover->Require<Trigger>()) >= 0) continue;
    auto& ally = mover->Require<FriendlyData>();
    ally.mHp -= 1;
    if (ally.mHp > 0) PlaySound(combat_sounds::kSurvivedHit);
  }
}

}  // namespace

COMPONENT(DaodanBulletData) { FIELDS(pic, box, mDamage, mType); }
COMPONENT(DaodanAtt) {}

COMPONENT(DaodanDownEvent) {
  FIELDS(box2D);
  HANDLERS(OnAnimationEnd);
}

COMPONENT(DaodanScript) { HANDLERS(OnAnimationEnd); }

// The picture is switched off after each impact, so this runs again for the next fall and keeps
// the box out of play until the missile lands.
void DaodanDownEvent::OnEnable() { box2D->SetActive(false); }

void DaodanDownEvent::OnAnimationEnd() {
  box2D->SetActive(true);
  const auto& impact = box2D->Require<Trigger>();
  HurtPlayer(impact);
  HurtAllies(impact);
  Object& missile = *object().parent();
  SpawnBlast(Blast::Crater, missile);
  CreateMap::instance->OnDaodanDown(missile);
  object().SetActive(false);
}

// A launch that the tank's death cut short doesn't count toward the next.
void DaodanScript::OnEnable() { times = 0; }

void DaodanScript::OnAnimationEnd() {
  if (++times <= 1) return;
  times = 0;
  object().SetActive(false);
  CreateMap::instance->CreatDaodan();
}

}  // namespace redoubt
