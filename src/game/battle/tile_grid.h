#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Generator;
class SpriteView;
struct Sprite;

// Rows and columns of pictures around its object, each some frame of one sprite: ground tiles, or,
// with gaps and out of line, scenery. Lower rows are drawn over higher ones.
class TileGrid final : public Component {
 public:
  const Sprite* sprite = nullptr;
  int layer = -40;
  Color color;
  int columns = 1;
  int rows = 1;
  Vec2 step{260, 200};
  Vec2 jitter;      // How far a picture may lie from its place.
  float share = 1;  // The chance that a place has a picture.

  // Chooses the frames, the gaps and the offsets anew.
  void Lay(Generator& chance);

 private:
  void OnCreate() override;

  std::vector<Ref<SpriteView>> tiles_;  // Row by row, from the top.
};

}  // namespace redoubt
