/*
 * Turns hits on a drum into its explosion. Contacts and Ignite only lower the hit points; the
 * frame update then finds them used up, lets the blast area strike what it holds, shakes the
 * camera, shows the blast and gives the drum back to the pool. A blast only ignites neighbouring
 * drums, so a chain runs along a row of them frame by frame.
 */
#include "game/battle/hazards/drum.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"

namespace redoubt {

namespace {

// With this many hit points, only a boss or another drum sets a drum off.
constexpr float kIndestructible = 100000;

}  // namespace

COMPONENT(DrumData) { FIELDS(mWidth, mHeight, beatt); }
COMPONENT(DrumBeAttData) { FIELDS(mHp, mDrumAttData, mDrum); }

// A drum that went off has no hit points left, and without this it would go off again as soon as
// the pool handed it out.
void DrumData::DataReset() { beatt->mHp = 1; }

void DrumBeAttData::OnEnter(Trigger& other) {
  const bool fragile = mHp < kIndestructible;
  switch (other.tag()) {
    case Tag::PlayerBullet:
      if (fragile) mHp -= other.Require<PlayerBulletData>().mDamage;
      break;
    case Tag::AmyBullet:
      if (fragile) mHp -= other.Require<AmyBulletData>().mDamage;
      break;
    case Tag::Stabball:
      if (fragile) mHp = 0;
      other.Require<Stabball>().StopMove();
      break;
    case Tag::Boss:
      mHp = 0;
      break;
    default:
      break;
  }
}

void DrumBeAttData::Ignite() {
  // Only a drum that still has hit points is stamped, so a second blast can't put off one that is
  // already due. The stamp holds it for the rest of this frame, whichever drum is updated first.
  if (mHp > 0) ignited_at_ = Time::Game();
  mHp = 0;
}

void DrumBeAttData::OnFrame() {
  if (mHp > 0 || ignited_at_ == Time::Game()) return;
  mDrumAttData->Require<DrumAttData>().Boom();
  MyDestory();
}

void DrumBeAttData::MyDestory() {
  CreateMap::instance->ShakeCamera();
  SpawnBlast(Blast::Drum, *mDrum);
  DestoryOb();
}

void DrumBeAttData::DestoryOb() {
  MyCollider2DClass::Instance().RemoveFixed(*mDrum);
  ReturnToPool(*mDrum);
}

}  // namespace redoubt
