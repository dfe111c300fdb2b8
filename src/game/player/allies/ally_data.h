#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// An allied tank's record: hit points, and its death.
class FriendlyData : public Component {
 public:
  float mHp = 1;
  float mDamage = 1;
  Ref<Object> mabiObject;  // Shown while the tank is stunned.

  void DataReset();
  void Death();

 private:
  void OnFrame() override;
};

}  // namespace redoubt
