/*
 * Takes a shop item from not bought to owned and equipped, and draws its row to match. BuyBtn
 * writes the new state to PlayerData and then tells the JudgeAbility on its parent object, which
 * reads the state back and redraws the row. Init has to run before UpdateText, which reads
 * `config`.
 */
#include "game/ui/shop/shop_row.h"

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/config/records.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/services/analytics.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/shop/shop_labels.h"

namespace redoubt {

namespace {

// The caption names what a click will do rather than the state, such as 装备 (equip) or 卸下 (take
// off), and goes through Localized before it is shown.
struct StateLook {
  const char* caption;
  Color color;
};

// By ShopItemState.
constexpr std::array<StateLook, 3> kLooks{{
    {"购买", {1, 0.92F, 0.016F, 1}},
    {"装备", {0, 1, 0, 1}},
    {"卸下", {0, 0.8F, 1, 1}},
}};

}  // namespace

COMPONENT(BuyBtn) { HANDLERS(Click); }

// The button has to hang somewhere below a ShopLanguage, since the result is used without a check.
void BuyBtn::OnFirstFrame() { noMoney = object().GetAbove<ShopLanguage>()->noMoney; }

void BuyBtn::Click() {
  PlayerData& player = PlayerData::Instance();
  const ShopItemState state = player.GetShopItemState(mSign);
  if (state == ShopItemState::Owned || state == ShopItemState::Equipped) {
    PlaySound("商店点击装备和卸下按钮瞬间");
    Become(state == ShopItemState::Owned ? ShopItemState::Equipped : ShopItemState::Owned);
  } else if (state != ShopItemState::NotBought) {
    // A state outside the three known ones makes the click do nothing, not even a sound.
    return;
  } else if (player.Money >= static_cast<float>(mNeedMoney)) {
    // Having exactly the price is enough, and the negative amount takes it away. The item becomes
    // Owned only, so equipping it needs another click.
    PlaySound("商店购买瞬间");
    player.MoneyUp(-mNeedMoney);
    Become(ShopItemState::Owned);
    AnalyticsManager::ShopBuy();
  } else {
    PlaySound(kClickSound);
    noMoney->SetActive(true);
  }
}

void BuyBtn::Become(ShopItemState state) {
  PlayerData::Instance().ChangeShopItemState(mSign, state);
  object().parent()->Require<JudgeAbility>().JudgeThisAbility();
}

COMPONENT(JudgeAbility) {
  FIELDS(buyBtn, buttonSprites, mBG, mBGState0, mBGState1, mBGState2, mLogo, mBtnText, mText1,
         mText2, mCoinText, mCoin);
}

void JudgeAbility::Init(const ShopItem& item) {
  config = &item;
  mSign = item.shopId;
  buyBtn->mSign = item.shopId;
  buyBtn->mNeedMoney = item.cost;
  mCoinText->text = Concat(item.cost);
  mLogoState0 = Resources::LoadSprite(item.icon1);
  mLogoState1 = Resources::LoadSprite(item.icon2);
  mLogoState2 = Resources::LoadSprite(item.icon3);
  // A first picture only: the one for the real state comes with JudgeThisAbility, which InitUI
  // reaches through UpdateText.
  mLogo->sprite = mLogoState0;
}

void JudgeAbility::JudgeThisAbility() {
  const ShopItemState state = PlayerData::Instance().GetShopItemState(mSign);
  const auto index = static_cast<size_t>(state);
  // The state's number picks from all the arrays below, so an unknown state leaves the row as it
  // was.
  if (index >= kLooks.size()) return;
  mBG->sprite = std::array{mBGState0, mBGState1, mBGState2}[index];
  mLogo->sprite = std::array{mLogoState0, mLogoState1, mLogoState2}[index];
  buyBtn->Require<Image>().sprite = buttonSprites[index];
  mBtnText->text = Localized(kLooks[index].caption);
  mText1->color = kLooks[index].color;
  mText2->color = kLooks[index].color;
  mCoin->SetActive(state == ShopItemState::NotBought);
}

void JudgeAbility::UpdateText() {
  mText1->text = Localized(config->name);
  mText2->text = Localized(config->description);
  // The button's caption depends on the language too, so it has to be redrawn along with the
  // texts.
  JudgeThisAbility();
}

}  // namespace redoubt
