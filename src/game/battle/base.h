#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// The record of the base: it takes hits, and the battle is lost when it falls.
class BaseData final : public Component {
 public:
  float mWidth = 0;
  float mHeight = 0;
  bool mIsDead = false;
  float mHp = 1;
  std::vector<Ref<Object>> mPlayerTank;
  std::vector<Ref<Object>> mAmyTank;
  Ref<Object> mObstacleBG;
  Ref<Object> mBatteryBG;
  Ref<Object> mPlayerBG;
  Ref<Object> mAmyTankBG;
  Ref<Object> mEnterBG;
  Ref<Object> mEndBG;  // The revive screen.
  Ref<Object> mSprite;

  // Makes it stand, with the hit points that the player's talent gives it.
  void Restore();
  // Restores it and its ring of walls, and closes the revive screen.
  void Reborn();
  void Death();

 private:
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
