#pragma once

#include "engine/core/math.h"

namespace redoubt {

// The rectangle of a patch of grass, in which the player's tank can hide.
struct GrassData {
  GrassData(float Width, float Height, float Pos_x, float Pos_y, float Pos_z)
      : mWidth(Width), mHeight(Height), mPos(Pos_x, Pos_y, Pos_z) {}

  float mWidth;
  float mHeight;
  Vec3 mPos;  // The centre.
};

}  // namespace redoubt
