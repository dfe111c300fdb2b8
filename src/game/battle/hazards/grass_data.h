#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace redoubt {

// The rectangle of a patch of grass, in which the player's tank can hide.
struct GrassData {
  GrassData(float Width, float Height, float Pos_x, float Pos_y, float Pos_z)
      : mWidth(Width), mHeight(Height), mPos(Pos_x, Pos_y, Pos_z) {}

  float mWidth;
  float mHeight;
  Vec3 mPos;  // The centre.
  // The tile of grass that covers it. The record goes with its tile, since only grass that is
  // there hides. None for a patch without a tile.
  Ref<Object> mTile;
};

}  // namespace redoubt
