#pragma once

#include <string_view>

#include "game/battle/shots/shot.h"

namespace redoubt {

// A laser bolt: it flies straight through everything for five seconds.
class AmyLaser : public Shot {
 public:
  static constexpr float kWidth = 27.3F;

  float mAngelX = 0;  // With mAngelY, the unit direction of flight.
  float mAngelY = 0;
  Ref<Object> mSprite;

  AmyLaser() { mSpeed = 2178; }

 private:
  void OnEnable() override { GrowTo(0); }
  void OnFrame() override;
  void GrowTo(float seconds);
};

// Fires a bolt from the template at `path`, turned along its flight.
void FireLaserBolt(Object* parent, std::string_view path, Vec2 from, Vec2 direction, float damage);

}  // namespace redoubt
