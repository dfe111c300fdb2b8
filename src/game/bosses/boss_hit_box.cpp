/*
 * Passes what touches a boss's hit box on to the AmyBossData of the parent object. Player bullets
 * and mine blasts do their damage at once, a mine's flame goes to Ignite, and other tags are
 * ignored.
 */
#include "game/bosses/boss_hit_box.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/hazards/mine_data.h"
#include "game/bosses/boss_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {

COMPONENT(AmyBossBeAtt) {}
COMPONENT(AmyBossAtt) {}
COMPONENT(AmyBossFireAtt) { FIELDS(mDir); }

void AmyBossBeAtt::OnEnter(Trigger& other) {
  const Object& boss = *object().parent();
  if (other.tag() == Tag::PlayerBullet) {
    boss.Require<AmyBossData>().BePlayerAtt(other.Require<PlayerBulletData>().mDamage);
  } else if (other.tag() == Tag::MineBoom) {
    boss.Require<AmyBossData>().Hurt(other.Require<MineData>().mDamage);
  } else if (other.tag() == Tag::MineFlame) {
    Ignite(other);
  }
}

// The owner may be a tank or a boss. A tank's hit points are lowered right here, while Hurt
// handles a boss, sounds included.
void AmyBossBeAtt::Burn(float damage) {
  const Object& owner = *object().parent();
  if (auto* tank = owner.Get<AmyTanksData>()) {
    tank->mHp -= damage;
    if (tank->mHp > 0) PlaySound(combat_sounds::kSurvivedHit);
  }
  if (auto* boss = owner.Get<AmyBossData>()) boss->Hurt(damage);
}

}  // namespace redoubt
