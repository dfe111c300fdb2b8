/*
 * Presses the battle's buttons for the pilot and works out the state of the gun from the player
 * tank's own fields. It keeps nothing between calls: whether fire is held is read back from the
 * game's input object.
 */
#include "playtest/autopilot/controls.h"

#include "engine/system/time.h"
#include "game/battle/hazards/mine_button.h"
#include "game/player/input/joystick.h"
#include "game/player/tank/auto_fire.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"

namespace redoubt::pilot {
namespace {

constexpr double kReloadSeconds = 0.9;  // The gun allows 0.7; a held button repeats after 1.
constexpr float kTimeToTurn = 3 * Time::kStep;

}  // namespace

void HoldDirection(std::optional<DirCode> dir) {
  JoysticControll& input = *Director().joystic;
  if (!dir) return input.OnUpBtnUp();
  switch (*dir) {
    case DirCode::Up:
      return input.OnUpBtnDown();
    case DirCode::Down:
      return input.OnDownBtnDown();
    case DirCode::Left:
      return input.OnLeftBtnDown();
    case DirCode::Right:
      return input.OnRightBtnDown();
  }
}

void HoldFire(bool down) {
  JoysticControll& input = *Director().joystic;
  // A handler runs only when the wanted state differs from isFireDown, so asking for the same
  // state in every frame does not press again.
  if (down != input.isFireDown) down ? input.OnFireTouchBtnDown() : input.OnFireTouchBtnUP();
}

void PressMineButton() {
  for (MineProp* button : Driver::All<MineProp>()) button->Click();
}

Gun StateOfGun() {
  const PlayerMoveAndFire& tank = PlayerMover();
  // A shot under way outranks both modes. Without automatic fire the clock decides: 0.5 seconds
  // after the last shot is Loading, 1 second is Ready.
  if (tank.bClickFire) return Gun::Firing;
  if (PlayerRecord().bAutoFire) {
    return tank.Require<PlayerAutoAtt>().checkTime < kTimeToTurn ? Gun::AboutToFire : Gun::Loading;
  }
  return Time::Real() - tank.lastfireTime >= kReloadSeconds ? Gun::Ready : Gun::Loading;
}

}  // namespace redoubt::pilot
