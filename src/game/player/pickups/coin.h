#pragma once

#include "game/battle/short_lived.h"
#include "game/player/pickups/ability_parent.h"

namespace redoubt {

// A coin on the field. It waits a quarter of a minute for the player.
class CoinMove final : public AbilityParent {
 public:
  int mAddMoney = 1;

  void GetMoney();
  void CoinDrop();
  void MyDestory();

 private:
  void OnFrame() override;
};

// A collected coin, which flies up and fades.
class CoinDisappear final : public ShortLived {
 public:
  float mPosY = 0;
  Ref<Object> mSprite;

  CoinDisappear() { mPlayPro = 0.4F; }

 private:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace redoubt
