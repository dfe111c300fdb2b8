/*
 * Contacts lower the hit points in OnEnter, and OnFrame turns an empty count into a single Death,
 * with mIsDead as the latch. Hits and death are both ignored once the battle is won. Restore
 * refills the points and opens the latch, so a revived base can fall again.
 */
#include "game/battle/base.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

// Of the player's bullets only shells count, so the player can bring down the base too.
bool IsHarmfulShot(const Trigger& other) {
  if (other.tag() == Tag::AmyBullet) {
    return other.Require<AmyBulletData>().mType != AmyBulletType::BreakBrick;
  }
  return other.tag() == Tag::PlayerBullet && IsShell(other.Require<PlayerBulletData>().mType);
}

}  // namespace

COMPONENT(BaseData) { FIELDS(mWidth, mHeight, mSprite); }

void BaseData::OnEnter(Trigger& other) {
  if (CreateMap::instance->isWin) return;
  if (other.tag() == Tag::Stabball || other.tag() == Tag::CiBall) {
    mHp = 0;
  } else if (mHp > 0 && IsHarmfulShot(other)) {
    // The last point goes without this sound, since Death plays its own.
    if (mHp > 1) PlaySound(combat_sounds::kSurvivedHit);
    mHp -= 1;
  }
}

void BaseData::OnFrame() {
  if (mHp > 0 || mIsDead || CreateMap::instance->isWin) return;
  mIsDead = true;
  Death();
}

void BaseData::Death() {
  if (CreateMap::instance->isWin) return;
  mSprite->SetActive(false);
  PlaySound("老巢爆炸");
  SpawnBlast(Blast::Base, object());
  if (MainTankAData* tank = PlayerData::Instance().tankScript) tank->Start(tank->OnFail());
}

void BaseData::Restore() {
  mIsDead = false;
  // Talent level 0 gives one hit point, level 2 gives three.
  mHp = static_cast<float>(PlayerData::Instance().GetTalentLevel(TalentId::BaseHp) + 1);
  mSprite->SetActive(true);
}

void BaseData::Reborn() {
  Restore();
  mEndBG->SetActive(false);
  // Tanks go first: EnhancedBase leaves a wall that comes up under one with no hit points.
  CreateMap::instance->ClearAroundBase();
  CreateMap::instance->EnhancedBase(CreateMap::RingWallKind(), true);
}

}  // namespace redoubt
