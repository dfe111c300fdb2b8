/*
 * Copies the shared pause flag onto the flail's animation, its rotation and the triggers of its
 * swing, once on enabling and after that only when the flag changes.
 */
#include "game/enemies/flail.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/battle/effects/ball_rotation.h"
#include "game/data/player_data.h"

namespace redoubt {

COMPONENT(Flail) { FIELDS(swing); }

// Applied without comparing, since held_ may be left over from before and OnFrame acts only on a
// change.
void Flail::OnEnable() { Hold(PlayerData::Instance().bPause); }

void Flail::OnFrame() {
  const bool frozen = PlayerData::Instance().bPause;
  if (frozen != held_) Hold(frozen);
}

void Flail::Hold(bool held) {
  held_ = held;
  Require<AnimationPlayer>().speed = held ? 0 : 1;  // It may still be unwinding.
  swing->Require<BallRotaion>().SetEnabled(!held);
  for (Object* part : swing->children()) {
    if (auto* strike = part->Get<Trigger>()) strike->SetEnabled(!held);
  }
}

}  // namespace redoubt
