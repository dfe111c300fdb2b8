#pragma once

#include "engine/core/math.h"

namespace redoubt {

class Object;

// The one-shot effects under "UI/Blasts/".
enum class Blast {
  Base,      // A tank, a turret or the base blows up.
  Tank,      // A shot strikes armour.
  Obstacle,  // A shot strikes a block.
  Ground,    // A shot is spent.
  Drum,      // A drum or a boss blows up.
  Landing,   // A ring of dust: "BrikBoom".
  Crater,    // A missile's ring of earth: "BrikBoom2".
  BurningGrass,
  CoinExpiry,
  Aftershocks,  // They follow a boss's blast.
  ItemTaken,
};

// Shows an effect at a local point of `parent`. It finds its own way back to its pool.
Object* SpawnBlast(Blast kind, Vec3 position, Object* parent);
// The same where an object is, under that object's parent.
Object* SpawnBlast(Blast kind, const Object& where);

}  // namespace redoubt
