/*
 * Sorts contacts with an enemy tank by tag and takes their damage from the record on the parent
 * object. Nothing here removes the tank: hit points at or below zero are acted on in the record's
 * own frame step.
 */
#include "game/enemies/enemy_hit_box.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/effects/blasts.h"
#include "game/battle/hazards/mine_data.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"

namespace redoubt {

COMPONENT(AmyBeAtt) {}

void AmyBeAtt::OnEnter(Trigger& other) {
  const Tag tag = other.tag();
  if (tag == Tag::PlayerBullet) return TakeBullet(other);
  // Handled before the shield check below, so a boss crushes a shielded tank too.
  if (tag == Tag::Boss) return Crush();

  AmyTanksData& record = Record();
  if (record.isWudi != AmyWudi::None) return;
  if (tag == Tag::MineBoom) record.mHp -= other.Require<MineData>().mDamage;
  if (tag == Tag::MineFlame) Ignite(other);
  if (tag == Tag::Stabball && other.Require<Stabball>().mCanMove) Crush();
}

void AmyBeAtt::TakeBullet(const Trigger& bullet) {
  AmyTanksData& record = Record();
  // The shield still absorbs this bullet: the ring is fired, then the next line returns.
  if (record.isWudi == AmyWudi::Rebound) record.Require<AmyTanksMoveAndFire>().CreateSomeBullet();
  if (record.isWudi != AmyWudi::None) return;

  const auto* straight = bullet.Get<NormalBullet>();
  // The direction matters only to a ReAttack tank, which turns to face the opposite way.
  record.BePlayerAtt(bullet.Require<PlayerBulletData>().mDamage,
                     straight != nullptr ? straight->mDir : DirCode::Down);
}

void AmyBeAtt::Crush() {
  SpawnBlast(Blast::Base, *object().parent());
  Record().mHp = 0;
}

// Ignores the shield, so a fire lit before it went up keeps hurting.
void AmyBeAtt::Burn(float damage) { Record().mHp -= damage; }

AmyTanksData& AmyBeAtt::Record() const { return object().parent()->Require<AmyTanksData>(); }

}  // namespace redoubt
