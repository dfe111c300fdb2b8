#pragma once

#include "engine/host/canvas.h"
#include "engine/scene/component.h"

namespace redoubt {

// Where and how strongly a graphic is drawn: its object's frame in view units.
struct Brush {
  Canvas& canvas;
  Affine toView;
  float opacity;
  Rect view;  // Nothing outside this can be seen.
};

// Something that is drawn while it runs.
class Graphic : public Component {
 public:
  Color color;

  virtual void Draw(const Brush& brush) const = 0;

 private:
  void OnDraw(Renderer& renderer) const override;
};

// A graphic that shows one frame of a sprite.
class Picture : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  int frame = 0;
  bool additive = false;

 protected:
  // The quad that shows the whole frame in `rect` of the object's own frame.
  Quad QuadIn(const Rect& rect, const Brush& brush) const;
};

}  // namespace redoubt
