/*
 * Keeps a boss's hit points and turns damage into sounds, a flinch, wounds and finally death. A
 * hit does not kill on the spot: the next OnFrame that finds mHp at zero or below runs Die, which
 * pays out and gives the boss back to the pool.
 */
#include "game/bosses/boss_data.h"

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/random.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/bosses/boss_fire.h"
#include "game/bosses/boss_move.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/off_screen_arrow.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/player/pickups/coin_drops.h"

namespace redoubt {
namespace {

constexpr int kCoinSpread = 300;

}  // namespace

COMPONENT(AmyBossData) { FIELDS(mHp, mMaxHp, mDamage, mAddMoney, mFlinch, mWounds); }

void AmyBossData::OnFrame() {
  if (mHp > 0) {
    SetArrow();
  } else {
    Die();
  }
}

// A rebuild of the map takes a boss away in mid-life, and it must come back whole.
void AmyBossData::OnDisable() {
  mHp = mMaxHp;
  ShowWounds();
}

void AmyBossData::BePlayerAtt(float damage) {
  Hurt(damage);
  if (mHp <= 0) PlaySound(combat_sounds::kKill);
}

void AmyBossData::Hurt(float damage) {
  mHp -= damage;
  // A deadly hit ends here, with no flinch or survivor's sound; BePlayerAtt adds the kill sound
  // after this returns.
  if (mHp <= 0) return;
  PlaySound(combat_sounds::kSurvivedHit);
  mFlinch->Play("Flinch");
  ShowWounds();
}

// Each wound's mark is half the one before: with mMaxHp at 100 they are 50, 25 and 12.5, so at 30
// hit points the first wound alone shows.
void AmyBossData::ShowWounds() {
  float threshold = mMaxHp;
  for (Object* wound : mWounds) {
    threshold /= 2;
    wound->SetActive(mHp <= threshold);
  }
}

void AmyBossData::SetArrow() {
  PlaceOffScreenArrow(mArrow, mCamera, object().position().xy(), {mWidth, mHeight});
}

void AmyBossData::DataReset() {
  mHp = mMaxHp;
  if (mArrow) ReturnToPool(*mArrow);
}

void AmyBossData::Die() {
  auto& player = PlayerData::Instance();
  SpawnBlast(Blast::Drum, object());
  SpawnBlast(Blast::Aftershocks, object());
  CreateMap::instance->ShakeCamera();
  const int coins = Random::Range(20, 30) + player.GetTalentLevel(TalentId::CoinsPerKill);
  ScatterCoins(object().parent(), object().position().xy(), coins, kCoinSpread, mAddMoney);

  --player.mAmyNum;
  DataReset();
  MyCollider2DClass::Instance().RemoveMover(object());
  // A skill cut short by the death does not reach its Release, so its hold is cleared here.
  Require<AmyBossMove>().mCanMove = 0;
  ReturnToPool(object());
  Require<BossFire>().OnFree();
}

}  // namespace redoubt
