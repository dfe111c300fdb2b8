#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class AnimationPlayer;

// Shows that the base or its walls are being hit, even while they are out of sight.
class BaseAlarm final : public Component {
 public:
  Ref<AnimationPlayer> beacon;  // Rings above the base, or at the nearest edge of the view.
  Ref<AnimationPlayer> bunker;  // Flinches at a hit on the base itself.
  Ref<Object> smoke;            // Rises from a base that has lost hit points.

 private:
  void OnEnable() override;
  void OnFrame() override;
  void KeepBeaconInView();

  float full_hp_ = 0;
  float last_hp_ = 0;
  float last_wall_hp_ = 0;
};

}  // namespace redoubt
