#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Puts its active children in rows, from the top left, and makes its own box fit them.
class GridLayout final : public Component {
 public:
  int columns = 1;  // 0: all in one row.
  Vec2 cell{100, 100};
  Vec2 spacing;
  Vec2 padding;

  // Runs every frame; call it to have the places at once.
  void Arrange();

 private:
  void OnFirstFrame() override { Arrange(); }
  void OnFrame() override { Arrange(); }
};

}  // namespace redoubt
