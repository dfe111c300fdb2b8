#pragma once

#include <span>

#include "engine/host/canvas.h"

namespace redoubt {

class VideoStandIn;

// Where a touch closes the video, in a view of this size.
Rect VideoCloseButton(Vec2 view);

// Draws a whole frame of the video that is showing: a tank shoots its way through three walls to a
// chest. Its pictures are found among `sprites` by name.
void DrawVideo(Canvas& canvas, std::span<const Sprite> sprites, Vec2 view,
               const VideoStandIn& video);

}  // namespace redoubt
