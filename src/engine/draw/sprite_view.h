#pragma once

#include "engine/draw/graphic.h"

namespace redoubt {

// A picture on the field, with its pivot on the object. Lower layers are drawn first; within a
// layer, sprites are drawn in tree order, and then those of Standing objects, back to front.
class SpriteView final : public Picture {
 public:
  int layer = 0;
  // When given, the frame is stretched to this size, centred on the object.
  Vec2 size;
  // Repeats the frame this many times across and up, around the object.
  Vec2 tiles{1, 1};

  // What it covers in the object's own frame.
  Rect Bounds() const;
  void Draw(const Brush& brush) const override;

 private:
  void OnDraw(Renderer& renderer) const override;
};

// Marks an object that stands on the ground: its sprites and those below it sort as one, by its y.
class Standing final : public Component {
 public:
  float foot = 0;  // From the object's y to where it meets the ground.

 private:
  void OnDraw(Renderer& renderer) const override;
};

}  // namespace redoubt
