#pragma once

#include "game/player/pickups/ability_parent.h"

namespace redoubt {

// What a mine brick leaves behind. Taking it only makes a sound.
class MineSpriteClick final : public AbilityParent {
 public:
  void GetMine();
  void MyDestory();

 private:
  void OnFrame() override;
};

}  // namespace redoubt
