/*
 * Offers the contents of a prop box for a rewarded video. Opening the panel looks the box up in
 * the scene and notes its position; the reward scatters coins there, puts three items on the map
 * and sends the box back to its pool. Closing deactivates the panel, and OnDisable() then clears
 * the box's isShow, unless the reference was dropped first.
 */
#include "game/ui/battle/prop_panel.h"

#include <array>
#include <vector>

#include "engine/content/schema.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "engine/widgets/text.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/draws.h"
#include "game/battle/item_indexes.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/player/pickups/coin_drops.h"
#include "game/player/pickups/prop_box.h"
#include "game/services/ads.h"
#include "game/ui/common/click_sounds.h"

namespace redoubt {
namespace {

constexpr int kFewestCoins = 20;
constexpr int kMostCoins = 50;
constexpr int kCoinSpread = 300;
constexpr int kCoinValue = 2;

constexpr std::array kBonusItems{kLevelItem, kFireBulletsItem, kAllyItem, kShieldItem};

// The cells around the middle of the map where the items may land.
std::vector<Vec2> ItemCells() {
  std::vector<Vec2> cells;
  for (int row = 10; row <= 14; ++row) {
    for (int column = 4; column <= 9; ++column) {
      // Cells are numbered row by row, so row 10, column 4 is 10 * kColumns + 4. The two ranges
      // give 5 * 6 = 30 cells.
      cells.push_back(grid::CellOf(row * grid::kColumns + column));
    }
  }
  return cells;
}

void PlaceItems() {
  std::vector<Vec2> cells = ItemCells();
  // Captures the list by reference, so that all three calls draw from the same one.
  const auto place = [&cells](int item) {
    const Vec2 cell = TakeAtRandom(cells);
    CreateMap::instance->AddItemPos(item, cell.x, cell.y);
  };
  place(kMineItem);
  place(kMineItem);
  place(PickAtRandom(kBonusItems));
}

}  // namespace

COMPONENT(PropSceneSet) {
  FIELDS(mDes, mNum);
  HANDLERS(ShowRewarded);
}

void PropSceneSet::OnEnable() {
  mDes->text = Localized("免费获得");
  box = Object::FindInScene("Canvas/ObstacleBG/PropBox(Clone)");
  if (box) box_point_ = box->position().xy();
}

void PropSceneSet::OnDisable() {
  if (box) box->Require<PropBox>().isShow = false;
}

void PropSceneSet::ShowRewarded() {
  Ads* ads = Ads::instance();
  // Without an ads service the panel just closes, and nothing is paid.
  if (ads == nullptr) return OnAdEnd();
  ads->ShowReward(Ads::Bind(*this, &PropSceneSet::OnReward),
                  Ads::Bind(*this, &PropSceneSet::OnAdEnd));
}

void PropSceneSet::OnReward() {
  ScatterCoins(CreateMap::instance->mObstacleBG, box_point_,
               Random::Range(kFewestCoins, kMostCoins + 1), kCoinSpread, kCoinValue);
  PlaceItems();
  // The coins and items are paid even when the box is gone by now; only its removal is skipped. A
  // box still standing leaves the collision world before it goes to the pool.
  if (!box || !box->active()) return;
  MyCollider2DClass::Instance().RemoveFixed(*box);
  ReturnToPool(*box);
}

COMPONENT(PropExitBtn) {
  INHERITS(PressTint);
  HANDLERS(Click);
}

void PropExitBtn::Click() {
  PlaySound(kClickSound);
  Time::SetScale(1);
  // Deactivating the panel runs its OnDisable(), which lets the box be opened again.
  object().GetAbove<PropSceneSet>()->OnAdEnd();
}

COMPONENT(PropMovieBtn) {
  INHERITS(PressTint);
  HANDLERS(Click);
}

void PropMovieBtn::Click() {
  PlaySound(kClickSound);
  PropSceneSet& panel = *object().GetAbove<PropSceneSet>();
  const int choice = static_cast<int>(panel.mNum);
  // The cast drops the fraction: 0 pays 50, 1 and 1.5 both pay 100, and the default of -1 pays
  // nothing.
  if (choice == 0 || choice == 1) PlayerData::Instance().MoneyUp(choice == 1 ? 100 : 50);
  panel.box = nullptr;  // So that closing does not re-arm it.
  panel.object().SetActive(false);
}

}  // namespace redoubt
