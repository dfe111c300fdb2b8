/*
 * Leads a player with prepared progress through the menus and calls the visitor at each stop. The
 * progress is set before the start scene opens, and three small helpers then do the walking: one
 * waits and reports, one taps and then stops, one presses the back key. Each tap relies on the
 * screen that the steps before it left, so a step can't be moved or dropped by itself.
 */
#include "playtest/menu_tour.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "playtest/driver.h"

namespace redoubt {

namespace {

// The unfinished game on map 8 goes with the tour's first stop, which expects ContinueConfirm.
void StageProgress() {
  PlayerData& player = PlayerData::Instance();
  player.ClaimDailyGift();
  player.MoneyUp(1240);
  player.SetInGame(true, 8);
  player.ChangeShopItemState(ShopItemId::StrongerTank, ShopItemState::Equipped);
  player.ChangeShopItemState(ShopItemId::Ally1, ShopItemState::Owned);
  for (const TalentId id : {TalentId::BaseHp, TalentId::FreezeTime, TalentId::MineReach,
                            TalentId::WallTime, TalentId::CoinsPerKill}) {
    player.SetTalentLevel(id, 3);
  }
  DataTool::getInstance().SetUnlockedLevel(GameType::Stage, GameMode::Normal, 12);
  DataTool::getInstance().SetUnlockedLevel(GameType::Arcade, GameMode::Normal, 7);
}

}  // namespace

void TourMenus(Driver& game, const MenuVisit& visit) {
  const auto stop = [&](const std::string& name, std::string_view screen, double wait = 0.3) {
    // The wait comes before the lookup, so that a panel has time to appear before it is asked for.
    game.Run(wait);
    visit(name, Driver::Get(screen));
  };
  const auto open = [&](std::string_view button, const std::string& name, std::string_view screen) {
    game.Tap(button);
    stop(name, screen);
  };
  const auto back = [&] { game.TapKey(Key::Back); };

  StageProgress();
  game.Open(
      std::string(FittingStartLayout() == StartLayout::Tall ? kTallStartScene : kWideStartScene));
  stop("resume", "ContinueConfirm");
  game.Tap("ContinueConfirm/No");
  stop("start", "Home", 0.8);
  open("NextChapter", "start_locked_chapter", "Home");
  // The next chapter locks the start button, so the tour must return before it taps StartBtn.
  game.Tap("PreviousChapter");

  open("StartBtn", "stages", "StagePanel");
  open("HardTab", "stages_hard", "StagePanel");
  back();

  open("ShopBtn", "shop", "ShopBG");
  open("FireBullet/Buy", "shop_no_coins", "ShopBG/NoMoney");
  Driver::Get("ShopBG/Window/List").Require<ScrollView>().ScrollTo(Driver::Get("Relive"));
  stop("shop_end", "ShopBG", 4);
  back();

  open("TalentBtn", "talents", "TalentBG");
  open("Talent7", "talent_tooltip", "Tooltip");
  game.Tap("LevelUp");
  // One tap is seen twice, 0.7 seconds after it and again 2 seconds later.
  stop("talent_draw", "TalentBG", 0.7);
  stop("talent_raised", "TalentBG", 2);
  back();

  open("SettingsBtn", "settings", "Settings");
  open("RateBtn", "rating", "FeedBack");
  game.Tap("FeedBack/No");
  open("CreditsBtn", "credits", "Credits");
  back();

  // Switched on by hand, so that the tap does not depend on the game showing this button.
  Driver::Get("GMBtn").SetActive(true);
  open("GMBtn", "developer", "GMPanel");
  back();

  game.Tap("ArcadeBtn");
  stop("loading", "LoadingCover", 0.8);
}

}  // namespace redoubt
