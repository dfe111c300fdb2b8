/*
 * Runs a clock between 0 and kFadeSeconds, down or up as Reset chose, and writes its share of the
 * whole as the sprite's alpha until the fade ends.
 */
#include "game/battle/effects/alpha_tween.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/time.h"

namespace redoubt {

namespace {

constexpr float kFadeSeconds = 0.5F;

}  // namespace

COMPONENT(AlphaTween) { FIELDS(sprite); }

void AlphaTween::Reset(bool bdir) {
  change = bdir;
  bend = false;
  frameTime = bdir ? kFadeSeconds : 0;
  if (!sprite) sprite = Get<SpriteView>();
}

void AlphaTween::OnFrame() {
  if (bend) return;
  frameTime += change ? -Time::Delta() : Time::Delta();
  bend = change ? frameTime <= 0 : frameTime > kFadeSeconds;
  // A long frame can overshoot either end; clamping keeps alpha within 0 and 1. A clock of 0.2
  // gives 0.4.
  frameTime = std::clamp(frameTime, 0.0F, kFadeSeconds);
  if (sprite) sprite->color.a = frameTime / kFadeSeconds;
}

}  // namespace redoubt
