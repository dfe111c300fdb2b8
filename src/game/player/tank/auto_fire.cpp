/*
 * Counts down between shot requests while the tank has automatic fire, and looks up the tank's
 * script when it is first needed.
 */
#include "game/player/tank/auto_fire.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr float kInterval = 1;

}  // namespace

COMPONENT(PlayerAutoAtt) { FIELDS(script); }

void PlayerAutoAtt::OnFrame() {
  const MainTankAData* tank = PlayerData::Instance().tankScript;
  if (tank == nullptr || !tank->bAutoFire) {
    // With the clock at zero, the first frame with automatic fire asks for a shot at once.
    checkTime = 0;
  } else if (checkTime > Time::Delta()) {
    checkTime -= Time::Delta();
  } else {
    checkTime = kInterval;
    if (!script) script = &CreateMap::instance->mPlayerTank->Require<PlayerMoveAndFire>();
    script->OnFire();
  }
}

}  // namespace redoubt
