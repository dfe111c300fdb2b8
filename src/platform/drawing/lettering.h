#pragma once

#include "engine/core/math.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/fonts.h"

namespace redoubt {

// The margin that a mask needs for an outline of so many pixels.
int OutlineMargin(float outline);

// Colours a line's letters and lays one outline under all of them.
Bitmap PaintLetters(const InkMask& mask, Color color, float outline, Color outline_color);

}  // namespace redoubt
