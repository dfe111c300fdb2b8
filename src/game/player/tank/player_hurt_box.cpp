/*
 * Turns what touches the tank into hits, with the damage chosen by the tag of the other object.
 * OnEnter handles single contacts and passes storms to the StormExposure base, whose ticks OnFrame
 * turns into further hits.
 */
#include "game/player/tank/player_hurt_box.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr int kMineDamage = 2;

}  // namespace

COMPONENT(PlayerBeAtt) { FIELDS(script); }

void PlayerBeAtt::OnEnter(Trigger& other) {
  if (script->IsUntouchable()) return;
  switch (other.tag()) {
    case Tag::AmyBullet:
    case Tag::DanMuBullet:
      return TakeShot(other);
    case Tag::ElectroTornado:
      return EnterStorm(other);
    case Tag::Stabball:
      if (other.Require<Stabball>().mCanMove) script->OnBeAttacked(1);
      return;
    case Tag::Daodan:
      // Touching this box is not enough: the distance to the trigger on the tank's own object must
      // be below zero.
      if (other.DistanceTo(script->Require<Trigger>()) < 0) script->OnBeAttacked(1);
      return;
    case Tag::MineBoom:
    case Tag::MineFlame:
      return script->OnBeAttacked(kMineDamage);
    default:
      return;
  }
}

void PlayerBeAtt::TakeShot(const Trigger& shot) {
  const auto& data = shot.Require<AmyBulletData>();
  // A Mabi shot paralyses and does no damage. For other shots the cast drops the fraction, so 1.5
  // counts as 1.
  if (data.mType != AmyBulletType::Mabi) {
    script->OnBeAttacked(static_cast<int>(data.mDamage));
  } else if (!script->mIsDead) {
    PlaySound("玩家走入磁暴陷阱瞬间");
    Start(script->Require<PlayerMoveAndFire>().StopMove());
  }
}

void PlayerBeAtt::OnFrame() {
  // Leaving here also means that the storms are not ticked while the tank is untouchable.
  if (script->IsUntouchable()) return;
  for (const float damage : TickStorms()) script->OnBeAttacked(static_cast<int>(damage));
}

}  // namespace redoubt
