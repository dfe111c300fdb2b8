/*
 * Draws a sprite or a plain rectangle as one quad, or as up to nine when the sprite has a border.
 * Draw first settles the rectangle, then drops what is empty or out of view, and cuts up the
 * finished quad last, so the pieces inherit its colour and greyness.
 */
#include "engine/widgets/image.h"

#include "engine/content/schema.h"

namespace redoubt {
namespace {

// The four cuts of one axis of a nine-slice, as fractions of its length.
std::array<float, 4> Cuts(float length, float near_border, float far_border) {
  // Borders that don't fit give way alike.
  const float whole = std::max(length, near_border + far_border);
  // Borders of 30 and 30 on a length of 40 are measured against 60, which gives 0, 0.5, 0.5, 1 and
  // leaves no middle.
  return {0, near_border / whole, 1 - far_border / whole, 1};
}

void DrawSliced(const Quad& whole, Vec2 size, Canvas& canvas) {
  const Sprite& sprite = *whole.sprite;
  const auto [near, far] = sprite.border;
  // The same border lengths are cut from the sprite and from the box, so corners keep their size
  // while the middle stretches: a border of 20 is 0.2 of a 100 wide sprite but 0.05 of a 400 wide
  // box.
  const auto from_x = Cuts(sprite.size.x, near.x, far.x);
  const auto from_y = Cuts(sprite.size.y, near.y, far.y);
  const auto to_x = Cuts(size.x, near.x, far.x);
  const auto to_y = Cuts(size.y, near.y, far.y);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Vec2 share{to_x[column + 1] - to_x[column], to_y[row + 1] - to_y[row]};
      if (share.x <= 0 || share.y <= 0) continue;
      Quad piece = whole;
      piece.source = {{from_x[column], from_y[row]}, {from_x[column + 1], from_y[row + 1]}};
      piece.origin = whole.origin + whole.across * to_x[column] + whole.up * to_y[row];
      piece.across = whole.across * share.x;
      piece.up = whole.up * share.y;
      canvas.Draw(piece);
    }
  }
}

}  // namespace

COMPONENT(Image) {
  INHERITS(Picture);
  FIELDS(solid, keepAspect);
}

const Material* Material::Find(std::string_view shader) {
  static constexpr Material kGrey{.grey = true};
  return shader == "Custom/UI-Gray" ? &kGrey : nullptr;
}

void Image::Draw(const Brush& brush) const {
  if (sprite == nullptr && !solid) return;
  Rect rect = object().box();
  bool sliced = false;
  if (sprite != nullptr && rect.size() == Vec2()) {
    rect = Rect::Around(sprite->centre, sprite->size);
  } else if (sprite != nullptr && keepAspect) {
    // The tighter side decides: a 200 x 100 sprite in a 100 x 100 box gets min(0.5, 1) and is
    // drawn 100 x 50.
    const float fit = std::min(rect.size().x / sprite->size.x, rect.size().y / sprite->size.y);
    rect = Rect::Around({}, sprite->size * fit);
  } else {
    sliced = sprite != nullptr && sprite->border != Rect();
  }
  if (rect.size().x <= 0 || rect.size().y <= 0) return;
  if (!brush.toView.Apply(rect).Bounds().Overlaps(brush.view)) return;

  Quad quad = QuadIn(rect, brush);
  quad.grey = material != nullptr && material->grey;
  if (sliced) return DrawSliced(quad, rect.size(), brush.canvas);
  brush.canvas.Draw(quad);
}

}  // namespace redoubt
