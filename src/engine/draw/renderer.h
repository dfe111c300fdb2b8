#pragma once

#include <optional>
#include <vector>

#include "engine/draw/graphic.h"

namespace redoubt {

// Walks the scene, puts what is to be seen in order, and draws it.
class Renderer {
 public:
  void DrawScene(Canvas& canvas);

  // For the components of the object that the walk has come to.
  void AddSprite(const Graphic& sprite, int layer);
  void AddWidget(const Graphic& widget);
  void StandAt(float y) { settings_.back().y = y + settings_.back().shift.y; }
  // Draws the object and all below it this far from where they are.
  void ShiftBy(Vec2 shift);
  void ClipToBox();

 private:
  // What an object hands down to those below it.
  struct Setting {
    const Object* object;
    float opacity;
    float y;  // What is further back is drawn first.
    Vec2 shift;
    std::optional<Rect> clip;
  };

  struct Item {
    const Graphic* graphic;
    size_t setting;
    int layer;
  };

  void Visit(const Object& object, Setting setting);

  Vec2 centre_;
  std::vector<Setting> settings_;
  std::vector<Item> items_;
};

}  // namespace redoubt
