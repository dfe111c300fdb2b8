/*
 * Drives the slider, the marker and the stored value from one fraction, so they always agree after
 * SetProgress.
 */
#include "game/flow/loading_bar.h"

#include "engine/content/schema.h"

namespace redoubt {
namespace {

constexpr float kMarkerStart = -270;
constexpr float kMarkerTravel = 550;

}  // namespace

COMPONENT(LoadingScript) {
  FIELDS(progress, trunk);
  HANDLERS(Reset);
}

void LoadingScript::SetProgress(float fraction) {
  Vec3 marker = trunk->position();
  // Half way, the marker stands at -270 + 0.5 * 550 = 5.
  marker.x = kMarkerStart + fraction * kMarkerTravel;
  trunk->SetPosition(marker);
  progress->SetValue(fraction);
  value = fraction;
}

}  // namespace redoubt
