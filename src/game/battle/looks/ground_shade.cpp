/*
 * Picks one shade by the stage's place in the chapter and spreads it down through the children of
 * each piece; an empty list of shades changes nothing.
 */
#include "game/battle/looks/ground_shade.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "game/data/stages.h"

namespace redoubt {
namespace {

void Tint(const Object& object, Color shade) {
  if (auto* picture = object.Get<SpriteView>()) picture->color = shade;
  for (const Object* child : object.children()) Tint(*child, shade);
}

}  // namespace

COMPONENT(GroundShade) { FIELDS(shades, pieces); }

void GroundShade::ShowStage(int stage) const {
  if (shades.empty()) return;
  // Multiplying comes first, as dividing whole numbers first would give 0 for each stage.
  const size_t run =
      std::clamp(stage, 0, kStagesPerChapter - 1) * shades.size() / kStagesPerChapter;
  for (const Object* piece : pieces) Tint(*piece, shades[run]);
}

}  // namespace redoubt
