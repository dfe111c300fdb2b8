#pragma once

#include <string_view>

#include "engine/draw/graphic.h"

namespace redoubt {

// A way of drawing an image other than in its own colours.
struct Material {
  bool grey = false;

  // The material of a shader; there is one, "Custom/UI-Gray".
  static const Material* Find(std::string_view shader);
};

// A picture that fills its object's box, nine-sliced if the sprite has a border. On an object
// without a box it has the sprite's own size and pivot.
class Image final : public Picture {
 public:
  bool solid = false;       // Without a sprite: a rectangle of plain colour, rather than nothing.
  bool keepAspect = false;  // Fits the sprite inside the box instead.
  const Material* material = nullptr;

  void Draw(const Brush& brush) const override;
};

}  // namespace redoubt
