/*
 * Derives a tank's picture from how its object moves. Each frame OnFrame compares the position
 * with the last one, advances the treads, fades the dust and picks one frame number, which
 * ShowFrame applies to all three views. Recoil only starts a timer and the muzzle flash, and
 * OnFrame reads that timer.
 */
#include "game/enemies/tank_body.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

constexpr int kFramesPerView = 4;
constexpr int kRollingFrames = 3;
constexpr int kRecoilFrame = 3;
constexpr float kTreadFramesPerSecond = 18;
constexpr float kRollOnSeconds = 0.05F;
constexpr float kRecoilSeconds = 0.12F;
constexpr float kDustFadeSeconds = 0.2F;

}  // namespace

COMPONENT(TankBody) { FIELDS(sheet, front, back, side, hull, dust, muzzle); }

void TankBody::Recoil(Vec2 at, DirCode dir) {
  recoil_left_ = kRecoilSeconds;
  muzzle->SetPosition(at);
  muzzle->SetAngle(AngleOf(dir));
  muzzle->SetActive(false);  // It flashes as it is switched on.
  muzzle->SetActive(true);
}

void TankBody::Flinch() { hull->Play("Flinch"); }

void TankBody::OnEnable() {
  rolling_left_ = recoil_left_ = 0;
  muzzle->SetActive(false);
  dust->SetOpacity(0);
  ShowFrame(0);
}

void TankBody::OnFrame() {
  const float dt = Time::Delta();
  if (object().position() != last_position_) rolling_left_ = kRollOnSeconds;
  last_position_ = object().position();

  const bool rolling = rolling_left_ > 0;
  if (rolling) {
    // The phase wraps within 0 to 3, so the cast below gives frames 0, 1 and 2 but never the
    // recoil frame. A standing tank keeps its phase, and its treads stop where they are.
    tread_phase_ = std::fmod(tread_phase_ + dt * kTreadFramesPerSecond, float{kRollingFrames});
  }
  const float fade = (rolling ? dt : -dt) / kDustFadeSeconds;
  dust->SetOpacity(std::clamp(dust->opacity() + fade, 0.0F, 1.0F));
  ShowFrame(recoil_left_ > 0 ? kRecoilFrame : static_cast<int>(tread_phase_));

  // The timers run down after their use, so a recoil shows for at least one frame, even when that
  // frame is longer than the timer.
  rolling_left_ -= dt;
  recoil_left_ -= dt;
}

void TankBody::ShowFrame(int frame) {
  for (const auto* views : {&front, &back, &side}) {
    for (SpriteView* view : *views) {
      view->sprite = sheet;
      view->frame = frame;
    }
    // The views lie one after another in the sheet: recoil is frame 3 for the front, 7 for the
    // back and 11 for the side.
    frame += kFramesPerView;
  }
}

}  // namespace redoubt
