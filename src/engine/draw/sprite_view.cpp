/*
 * Lays out a sprite's frame as a grid of tiles and gives the renderer what it needs to sort it.
 */
#include "engine/draw/sprite_view.h"

#include "engine/content/schema.h"
#include "engine/draw/renderer.h"

namespace redoubt {

COMPONENT(SpriteView) {
  INHERITS(Picture);
  FIELDS(layer, size, tiles);
}

COMPONENT(Standing) { FIELDS(foot); }

Rect SpriteView::Bounds() const {
  if (sprite == nullptr) return {};
  if (size != Vec2()) return Rect::Around({}, Scaled(size, tiles));
  // A single frame is placed by the sprite's own centre, but a grid is centred on the object.
  return Rect::Around(tiles == Vec2{1, 1} ? sprite->centre : Vec2(), Scaled(sprite->size, tiles));
}

void SpriteView::Draw(const Brush& brush) const {
  const Rect bounds = Bounds();
  // Reading the sprite is possible here because OnDraw queues the view only when it has one.
  const Vec2 tile = size != Vec2() ? size : sprite->size;
  for (int row = 0; row < static_cast<int>(tiles.y); ++row) {
    for (int column = 0; column < static_cast<int>(tiles.x); ++column) {
      // Three tiles of width 2 span -3 to 3, with corners at -3, -1 and 1.
      const Vec2 corner =
          bounds.min + Scaled(tile, {static_cast<float>(column), static_cast<float>(row)});
      const Quad quad = QuadIn({corner, corner + tile}, brush);
      if (Patch{quad.origin, quad.across, quad.up}.Bounds().Overlaps(brush.view)) {
        brush.canvas.Draw(quad);
      }
    }
  }
}

void SpriteView::OnDraw(Renderer& renderer) const {
  if (sprite != nullptr) renderer.AddSprite(*this, layer);
}

void Standing::OnDraw(Renderer& renderer) const {
  renderer.StandAt(object().worldPosition().y + foot);
}

}  // namespace redoubt
