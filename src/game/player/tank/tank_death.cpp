#include "game/player/tank/player_tank_data.h"

#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/framework/audio_manager.h"
#include "game/player/input/joystick.h"
#include "game/player/tank/player_tank.h"
#include "game/ui/battle/revive_screen.h"

namespace redoubt {
namespace {

constexpr float kWreckSeconds = 1;  // Before a revive charge works, or a panel opens.
constexpr float kRevivalBlinkSeconds = 2;
constexpr float kRevivalWudiSeconds = 3;

}  // namespace

Routine MainTankAData::Death() {
  Log::Info("Death------------------");
  PlayerData& player = PlayerData::Instance();
  mover().ChangeShap(0);
  tankShape = TankShape::Level0;
  superObject->SetActive(false);
  mDamage = 1;
  Wreck();

  if (bCanRelive > 0) {
    --bCanRelive;
    player.SaveTankData();
    co_await Seconds(kWreckSeconds);
    mHp = 1;
    // If the base has fallen meanwhile, the charge mends the tank but does not call off the loss.
    IsFailing() ? Repair() : Reborn();
    co_return;
  }

  player.nodead = false;
  LoseAbilities();
  if (player.mIsJoystic) {
    createMap->joystic->ChangeJoysticPos(true);
    createMap->mFireBtn->SetActive(true);
  }
  player.SaveTankData();
  Start(OnFail());
}

void MainTankAData::Wreck() {
  PlayerMoveAndFire& tank = mover();
  tank.mCanMove = false;
  tank.mNowSprite->SetActive(false);
  tank.mDust->SetActive(false);
  mabiObject->SetActive(false);
  PlaySound(combat_sounds::kKill);
  SpawnBlast(Blast::Base, object());
}

void MainTankAData::Reborn() {
  PlayerData::Instance().canOper = true;
  mEndBG->SetActive(false);
  Repair();
}

void MainTankAData::Repair() {
  mIsDead = false;
  if (mHp <= 0) mHp = 1;
  StartWudi(kRevivalWudiSeconds);
  PlayerMoveAndFire& tank = mover();
  // The loss stopped the gun in mid-sequence; it fires again only when asked.
  tank.CancelFire();
  tank.StartWudiTexiao(kRevivalBlinkSeconds);
  tank.mNowSprite->SetActive(true);
  tank.mCanMove = true;
  PlaySound("复活音效");
}

// The revive screen's buttons let game time run, so the screen itself counts too.
bool MainTankAData::IsFailing() const {
  return mEndBG->Require<EndScene>().mIsShow || mEndBG->active();
}

Routine MainTankAData::OnFail() {
  if (IsFailing()) co_return;
  PlayerData& player = PlayerData::Instance();
  player.bPause = true;
  player.canOper = false;
  mEndBG->Require<EndScene>().mIsShow = true;
  co_await Seconds(kWreckSeconds);

  if (bShowAd > 0) {
    Time::SetScale(0);
    --bShowAd;
    player.SaveAdCount();
    mEndBG->Require<EndScene>().ReShow();
  } else {
    createMap->GameOver();
  }
}

}  // namespace redoubt
