#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/directions.h"

namespace redoubt {

class AnimationPlayer;
class SpriteView;
struct Sprite;

// Brings an enemy or allied tank's picture to life: the treads roll and dust rises while it really
// moves, and the gun kicks at each shot. The rules don't depend on it.
class TankBody : public Component {
 public:
  // Front, back and side view: three frames of rolling and one of recoil each.
  const Sprite* sheet = nullptr;
  std::vector<Ref<SpriteView>> front, back, side;
  Ref<AnimationPlayer> hull;
  Ref<Object> dust;
  Ref<Object> muzzle;

  // A shot has left the gun at this point of the tank.
  void Recoil(Vec2 at, DirCode dir);
  // The tank has survived a hit.
  void Flinch();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowFrame(int frame);

  Vec3 last_position_;
  float rolling_left_ = 0;  // Bridges the frames that fall between two physics steps.
  float recoil_left_ = 0;
  float tread_phase_ = 0;  // In frames.
};

}  // namespace redoubt
