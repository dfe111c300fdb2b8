#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class AnimationPlayer;

// A patch of grass: it sways while a tank drives through it, and burns away on fire.
class GrassAnimation final : public Component {
 public:
  Ref<Object> mSprite;
  std::vector<Ref<Object>> mTanks;  // The tanks inside.

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void OnExit(Trigger& other) override;

  Ref<AnimationPlayer> sway_;
};

}  // namespace redoubt
