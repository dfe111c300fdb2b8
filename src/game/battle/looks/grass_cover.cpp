/*
 * Measures how much of a tank lies under grass, and shows a marker accordingly; a second component
 * copies a tank's visible pose. Contacts keep the list of patches, from which OnFrame works out
 * the marker's opacity.
 */
#include "game/battle/looks/grass_cover.h"

#include <algorithm>
#include <cmath>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/grid.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

// The marker fades in between these shares of the tank under grass.
constexpr float kPartlyHidden = 0.45F;
constexpr float kHidden = 0.75F;

}  // namespace

COMPONENT(GrassCover) { FIELDS(marker); }
COMPONENT(Ghost) { FIELDS(poses); }

void GrassCover::OnEnable() {
  patches_.clear();
  marker->SetActive(false);
}

void GrassCover::OnEnter(Trigger& other) {
  if (other.tag() != Tag::Grass) return;
  // Dropping the patch first keeps it from being listed, and so counted, twice.
  OnExit(other);
  patches_.emplace_back(&other.object());
}

void GrassCover::OnExit(Trigger& other) { std::erase(patches_, &other.object()); }

// The tank counts as one cell, like a patch.
float GrassCover::CoveredShare() const {
  float share = 0;
  for (const Object* patch : patches_) {
    // Grass that is gone or switched off may still be listed, and covers nothing.
    if (patch == nullptr || !patch->active()) continue;
    const Vec2 apart = patch->position().xy() - object().position().xy();
    // This is the overlap of two cells as a share of one: a quarter cell apart both ways gives
    // 0.75 * 0.75, or about 0.56.
    share += std::max(1 - std::abs(apart.x) / grid::kCellSize.x, 0.0F) *
             std::max(1 - std::abs(apart.y) / grid::kCellSize.y, 0.0F);
  }
  return share;
}

void GrassCover::OnFrame() {
  // A share of 0.6 gives 0.15 / 0.3, or half opacity. Below 0.45 the result is negative, and the
  // marker is hidden.
  const float opacity = (CoveredShare() - kPartlyHidden) / (kHidden - kPartlyHidden);
  marker->SetActive(opacity > 0);
  marker->SetOpacity(std::clamp(opacity, 0.0F, 1.0F));
}

void Ghost::OnFrame() {
  const auto pose = std::ranges::find_if(poses->children(), &Object::active);
  // With no pose shown, the copy keeps its last look.
  if (pose == poses->children().end()) return;
  const auto& original = (*pose)->Require<SpriteView>();
  auto& copy = Require<SpriteView>();
  copy.sprite = original.sprite;
  copy.frame = original.frame;
  object().SetPosition((*pose)->position());
  object().SetRotation((*pose)->rotation());
  object().SetScale((*pose)->scale());
}

}  // namespace redoubt
