// Moments of shipped stages, as the autopilot plays them.

#include "playtest/autopilot/autopilot.h"
#include "playtest/shots.h"
#include "playtest/stage_play.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// Takes pictures after frames 400, 800, 1200 and 1600. KeepAlive comes before every frame, so that
// the stage is not cut short by a loss, and the pilot acts before the frame that carries its
// choice out.
void Watch(Driver& game, const Shoot& shoot, int map_id) {
  constexpr int kFramesBetweenPictures = 400;
  StartStage(game, {.mapId = map_id});
  Autopilot pilot(1);
  for (int picture = 1; picture <= 4; ++picture) {
    for (int frame = 0; frame < kFramesBetweenPictures; ++frame) {
      KeepAlive();
      pilot.Play();
      game.Frame();
    }
    shoot(Concat("campaign_map", map_id, '_', picture));
  }
}

}  // namespace

SHOTS(campaign_outpost) { Watch(game, shoot, 26); }
SHOTS(campaign_foundry) { Watch(game, shoot, 84); }
SHOTS(campaign_boss) { Watch(game, shoot, 80); }

}  // namespace redoubt
