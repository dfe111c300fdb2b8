#include "game/battle/looks/frost_coat.h"

#include <array>

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr float kThawSeconds = 1.2F;                            // The ice gives this much warning.
constexpr std::array kAnimations{"Shatter", "Freeze", "Thaw"};  // On entering each Phase.

}  // namespace

COMPONENT(FrostCoat) {}

FrostCoat::Phase FrostCoat::PhaseOfFreeze() {
  const PlayerData& player = PlayerData::Instance();
  // A lost battle halts the enemies too, but without ice.
  if (!player.bPause || !player.tankScript || !player.tankScript->bTimePause) return Phase::Clear;
  return player.tankScript->iTimePauseLeftTime > kThawSeconds ? Phase::Frozen : Phase::Thawing;
}

void FrostCoat::OnFrame() {
  const Phase phase = PhaseOfFreeze();
  if (phase == phase_) return;
  phase_ = phase;
  Require<AnimationPlayer>().Play(kAnimations[static_cast<size_t>(phase)]);
}

}  // namespace redoubt
