#pragma once

#include "engine/core/math.h"

namespace redoubt {

class Object;

// Takes a hidden arrow from the pool. Only its picture is switched off: the pool would hand out an
// inactive arrow again, and all enemies would share one.
Object* SpawnOffScreenArrow(Object* parent);

// Puts an arrow on the border of what the screen shows, turned toward `target`, and shows it while
// the target's box of `size` is wholly out of sight. Wide screens have no arrows; a missing arrow
// or camera is skipped.
void PlaceOffScreenArrow(Object* arrow, const Object* camera, Vec2 target, Vec2 size);

}  // namespace redoubt
