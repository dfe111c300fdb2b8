/*
 * Drives the chest by animation state and speed, and passes the end of the opening on to whoever
 * has set `listen`.
 */
#include "game/ui/rewards/chest.h"

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"

namespace redoubt {

COMPONENT(AwardBoxImage) { HANDLERS(OnAniEnd); }

void AwardBoxImage::OnAniEnd() {
  if (listen) listen();
}

void AwardBoxImage::ShowClosed() { Play("Idle"); }

void AwardBoxImage::Open() { Play("OpenBox"); }

void AwardBoxImage::Hold() { Require<AnimationPlayer>().speed = 0; }

void AwardBoxImage::Play(std::string_view state) {
  auto& player = Require<AnimationPlayer>();
  // Hold leaves the speed at 0, and without this the next state would stand still.
  player.speed = 1;
  player.Play(state);
}

}  // namespace redoubt
