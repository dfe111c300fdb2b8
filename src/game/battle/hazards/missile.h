#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The record of a strike's missile.
class DaodanBulletData final : public Component {
 public:
  Ref<Object> pic;    // The falling picture.
  Ref<Object> box;    // The impact box.
  Ref<Object> yujin;  // The marker that it falls on.
  float mDamage = 1;
  int mType = 0;
};

// On a missile's picture: the impact, when the fall ends.
class DaodanDownEvent final : public Component {
 public:
  Ref<Object> box2D;

  void OnAnimationEnd();

 private:
  void OnEnable() override;
};

// On the missile tank's launcher: every second launch calls down a strike.
class DaodanScript final : public Component {
 public:
  int times = 0;

  void OnAnimationEnd();

 private:
  void OnEnable() override;
};

// Marks a missile's impact box; its victims work out the hit.
class DaodanAtt final : public Component {};

}  // namespace redoubt
