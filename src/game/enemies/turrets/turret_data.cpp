/*
 * Keeps a turret's hit points and turns contacts into damage. The hit box sits on a child object
 * and reports to the record on its parent, either with a bullet's damage or by setting mHp to
 * zero. Death waits for the record's next OnFrame, which pays the bounty and gives the objects
 * back.
 */
#include "game/enemies/turrets/turret_data.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/battle/collision_world.h"
#include "game/battle/effects/blasts.h"
#include "game/enemies/bounty.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/off_screen_arrow.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {
namespace {

constexpr int kCoins = 2;

}  // namespace

COMPONENT(AmyBatterysData) { FIELDS(mHp, mMaxHp, mDamage, mWidth, mHeight, mAddMoney, mount); }
COMPONENT(AmyBatterysBeAtt) {}

void AmyBatterysData::OnFrame() {
  if (mHp <= 0) return Die();
  PlaceOffScreenArrow(mArrow, mCamera, object().position().xy(), {mWidth, mHeight});
}

void AmyBatterysData::BePlayerAtt(float damage) {
  mHp -= damage;
  if (mHp > 0) {
    PlaySound(combat_sounds::kSurvivedHit);
    mount->Play("Flinch");
  } else {
    SpawnBlast(Blast::Base, object());
    PlaySound(combat_sounds::kKill);
  }
}

void AmyBatterysData::Die() {
  // The bounty is paid here and not at the hit, so two hits before the same frame still pay once.
  PayBounty(object(), kCoins, mAddMoney);
  if (mArrow) ReturnToPool(*mArrow);
  mArrow = nullptr;
  // Without this the turret's box would go on blocking movers at an empty spot.
  MyCollider2DClass::Instance().RemoveFixed(object());
  // Comes last, as the steps above still need the object. OnDisable refills mHp for its next use.
  ReturnToPool(object());
}

void AmyBatterysBeAtt::OnEnter(Trigger& other) {
  const Object& turret = *object().parent();
  auto& record = turret.Require<AmyBatterysData>();
  switch (other.tag()) {
    case Tag::PlayerBullet:
      SpawnBlast(Blast::Ground, turret);
      record.BePlayerAtt(other.Require<PlayerBulletData>().mDamage);
      break;
    case Tag::Stabball:
      // Setting mHp directly bypasses BePlayerAtt and its kill sound, so this case plays the sound
      // itself.
      PlaySound(combat_sounds::kKill);
      [[fallthrough]];
    case Tag::Boss:
    case Tag::MineBoom:
    case Tag::MineFlame:
      SpawnBlast(Blast::Base, turret);
      record.mHp = 0;
      break;
    default:
      break;
  }
}

}  // namespace redoubt
