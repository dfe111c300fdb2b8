#pragma once

#include <array>
#include "engine/scene/component.h"
#include "game/data/ids.h"

namespace redoubt {

class Image;
class Text;
struct ShopItem;
struct Sprite;

// A shop row's button: it buys the item, and from then on equips and unequips it.
class BuyBtn final : public Component {
 public:
  ShopItemId mSign{};
  int mNeedMoney = 500;
  Ref<Object> noMoney;

  void Click();

 private:
  void OnFirstFrame() override;
  void Become(ShopItemState state);
};

// One row of the shop. The numbers in its fields' names are those of ShopItemState.
class JudgeAbility final : public Component {
 public:
  ShopItemId mSign{};
  const ShopItem* config = nullptr;
  Ref<BuyBtn> buyBtn;
  std::array<const Sprite*, 3> buttonSprites{};
  Ref<Image> mBG;
  const Sprite* mBGState0 = nullptr;
  const Sprite* mBGState1 = nullptr;
  const Sprite* mBGState2 = nullptr;
  Ref<Image> mLogo;
  const Sprite* mLogoState0 = nullptr;
  const Sprite* mLogoState1 = nullptr;
  const Sprite* mLogoState2 = nullptr;
  Ref<Text> mBtnText;
  Ref<Text> mText1;  // The item's name.
  Ref<Text> mText2;  // Its description.
  Ref<Text> mCoinText;
  Ref<Object> mCoin;

  void Init(const ShopItem& item);
  // Shows the item's state.
  void JudgeThisAbility();
  void UpdateText();
};

}  // namespace redoubt
