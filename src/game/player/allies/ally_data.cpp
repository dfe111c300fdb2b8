/*
 * Holds an allied tank's hit points and damage. Whoever hurts the tank only lowers mHp; the next
 * OnFrame sees it and carries out the death.
 */
#include "game/player/allies/ally_data.h"

#include "engine/content/schema.h"
#include "game/battle/collision_world.h"
#include "game/battle/effects/blasts.h"
#include "game/enemies/combat_sounds.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(FriendlyData) { FIELDS(mHp, mDamage, mabiObject); }

void FriendlyData::DataReset() { mHp = mDamage = 1; }

void FriendlyData::OnFrame() {
  if (mHp <= 0) Death();
}

void FriendlyData::Death() {
  PlaySound(combat_sounds::kKill);
  SpawnBlast(Blast::Base, object());
  // The object may be spawned again, and a record left at zero would kill it on its first frame.
  DataReset();
  MyCollider2DClass::Instance().RemoveMover(object());
  ReturnToPool(object());
}

}  // namespace redoubt
