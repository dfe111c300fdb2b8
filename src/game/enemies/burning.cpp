/*
 * Runs a once-a-second burn between two contacts, with the damage fixed when the flame is touched
 * and applied by the subclass.
 */
#include "game/enemies/burning.h"

#include "engine/contact/trigger.h"
#include "engine/system/time.h"
#include "game/battle/hazards/mine_data.h"
#include "game/framework/tags.h"

namespace redoubt {

void Burning::Ignite(const Trigger& flame) {
  mIsFlame = true;
  mFlameDamage = flame.Require<MineData>().mDamage;
}

void Burning::ResetFlameData() {
  mIsFlame = false;
  mFlameTime = kFlameHeadStart;
  mFlameDamage = 0;
}

void Burning::OnFrame() {
  if (!mIsFlame) return;
  mFlameTime += Time::Delta();
  if (mFlameTime < 1) return;
  // Taking one off, rather than zeroing, carries a late frame's excess into the next second.
  mFlameTime -= 1;
  Burn(mFlameDamage);
}

void Burning::OnExit(Trigger& other) {
  if (other.tag() == Tag::MineFlame) ResetFlameData();
}

}  // namespace redoubt
