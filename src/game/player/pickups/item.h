#pragma once

#include "game/player/pickups/ability_parent.h"
#include "game/player/pickups/item_type.h"

namespace redoubt {

// An item: the pick-up that upgrades the tank, its base or its allies.
class MineAbility final : public AbilityParent {
 public:
  Ref<Object> mSprite1;
  Ref<Object> mSprite2;
  bool mCanTimeSpeed = false;  // The effect has been applied.
  float mSpeedTime = 0;
  ItemType itemType{};

  void GetAbility();

 private:
  void OnFrame() override;
  void Apply(MainTankAData& tank) const;
  void ShowTaken() const;
};

}  // namespace redoubt
