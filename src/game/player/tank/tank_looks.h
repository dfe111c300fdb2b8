#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class PlayerMoveAndFire;
class SpriteView;
struct Sprite;

// Rolls the tank's treads and raises its dust only while it really gets somewhere.
class TankTreads final : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<PlayerMoveAndFire> tank_;
  Vec2 last_point_;
  float moving_left_ = 0;  // Bridges the frames in which no physics step falls.
  float turns_ = 0;        // How far the treads have rolled, in frames of their picture.
};

// Dresses some pictures in other sprites for as long as its object is shown.
class Reskin final : public Component {
 public:
  std::vector<Ref<SpriteView>> pictures;
  std::vector<const Sprite*> sprites;  // One for each picture.

 private:
  void OnEnable() override { Swap(); }
  void OnDisable() override { Swap(); }
  void Swap();
};

}  // namespace redoubt
