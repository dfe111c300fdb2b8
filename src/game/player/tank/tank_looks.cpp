/*
 * Derives the treads and the dust from how far the tank really moved between frames, and exchanges
 * sprites when an object is shown or hidden.
 */
#include "game/player/tank/tank_looks.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/time.h"
#include "game/player/tank/player_tank.h"

namespace redoubt {
namespace {

constexpr float kTreadFrames = 4;
constexpr float kTreadFramesPerSecond = 30;
constexpr float kSettleSeconds = 0.1F;

}  // namespace

COMPONENT(TankTreads) {}
COMPONENT(Reskin) { FIELDS(pictures, sprites); }

void TankTreads::OnCreate() { tank_ = &Require<PlayerMoveAndFire>(); }

void TankTreads::OnFrame() {
  const Vec2 point = object().position().xy();
  const bool moved = std::exchange(last_point_, point) != point;
  moving_left_ = moved ? kSettleSeconds : std::max(moving_left_ - Time::Delta(), 0.0F);
  // Fades from 1 at the last movement to 0 after 0.1 s at rest.
  tank_->mDust->SetOpacity(moving_left_ / kSettleSeconds);

  if (moving_left_ == 0 || tank_->mLastState == PlayerMoveAndFire::State::Fire) return;
  // Wraps within the four frames: 3.9 plus 0.3 gives 0.2, so frame 0 follows frame 3.
  turns_ = std::fmod(turns_ + kTreadFramesPerSecond * Time::Delta(), kTreadFrames);
  tank_->mNowSprite->Require<SpriteView>().frame = static_cast<int>(turns_);
}

// Swapping twice restores the pictures, so enabling and disabling can share it; meanwhile
// `sprites` holds the originals.
void Reskin::Swap() {
  for (size_t i = 0; i < std::min(pictures.size(), sprites.size()); ++i) {
    if (pictures[i]) std::swap(pictures[i]->sprite, sprites[i]);
  }
}

}  // namespace redoubt
