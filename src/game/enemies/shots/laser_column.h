#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace redoubt {

inline constexpr std::string_view kLaserColumnClip = "BOSS激光柱技能声音";

// What the laser columns share: a beam that grows from the object along its own -y.
class LaserColumn : public Component {
 public:
  static constexpr float kWidth = 100;
  static constexpr float kTail = 100;  // How far it reaches behind its origin.

  float mFlyTime = 0;
  Ref<Object> mColumn1;  // The near and the far segment of the picture.
  Ref<Object> mColumn2;

  void MyDestory();

 protected:
  void OnEnable() override;
  // Gives the picture and the trigger the length that they have at this age.
  void GrowTo(float seconds);

 private:
  void Retract();
};

// A laser column that shoots across the field and is gone a second later.
class AmyBossLaserColumn : public LaserColumn {
 public:
  static constexpr float mEndTime = 1;

 private:
  void OnFrame() override;
};

// Fires a column from "BossBullet/" + `name`, turned by `degrees` from straight down. Without a
// `damage` it has its template's.
void FireLaserColumn(Object* parent, std::string_view name, Vec2 origin, float degrees,
                     std::optional<float> damage);

}  // namespace redoubt
