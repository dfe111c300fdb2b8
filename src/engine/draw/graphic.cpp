/*
 * Queues graphics for the renderer and builds the quad for a sprite's frame.
 */
#include "engine/draw/graphic.h"

#include "engine/content/schema.h"
#include "engine/draw/renderer.h"

namespace redoubt {

COMPONENT(Graphic) { FIELDS(color); }

COMPONENT(Picture) {
  INHERITS(Graphic);
  FIELDS(sprite, frame, additive);
}

// The default for graphics; SpriteView overrides it to be sorted by layer instead.
void Graphic::OnDraw(Renderer& renderer) const { renderer.AddWidget(*this); }

Quad Picture::QuadIn(const Rect& rect, const Brush& brush) const {
  const Patch patch = brush.toView.Apply(rect);
  // Frame numbers out of range show the nearest frame: 9 of 4 frames shows frame 3.
  return {.sprite = sprite,
          .frame = sprite != nullptr ? std::clamp(frame, 0, sprite->frames - 1) : 0,
          .origin = patch.origin,
          .across = patch.across,
          .up = patch.up,
          .tint = color.Faded(brush.opacity),
          .additive = additive};
}

}  // namespace redoubt
