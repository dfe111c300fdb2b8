#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace redoubt {

// A laser bolt: it flies straight through everything for five seconds.
class AmyLaser : public Component {
 public:
  static constexpr float kWidth = 27.3F;

  float mAngelX = 0;  // With mAngelY, the unit direction of flight.
  float mAngelY = 0;
  float mPosX = 0;
  float mPosY = 0;
  float mSpeed = 2178;
  float mFlyTime = 0;
  Ref<Object> mSprite;

  void MyDestory();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void GrowTo(float seconds);
};

// Fires a bolt from the template at `path`, turned along its flight.
void FireLaserBolt(Object* parent, std::string_view path, Vec2 from, Vec2 direction, float damage);

}  // namespace redoubt
