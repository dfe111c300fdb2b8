#include "game/ui/menu/start_screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "game/ui/menu_test.h"
#include "game/ui/rewards/reward_box.h"

namespace redoubt {
namespace {

using StartScreen = MenuTest;

TEST_F(StartScreen, TheSecondChapterOpensWithStageFiftyInEitherDifficulty) {
  const struct {
    int normal, hard, arcade;
    const char *first, *second;
    bool locked;
  } cases[] = {{0, 0, 0, "Best 0/50", "Best 0/50", true},
               {49, 3, 60, "Best 49/50", "Best 0/50", true},
               {2, 50, 0, "Best 50/50", "Best 0/50", false},
               {73, 0, 0, "Best 50/50", "Best 23/50", false}};
  for (const auto& progress : cases) {
    SCOPED_TRACE(progress.first);
    Reboot();
    Unlock(progress.normal);
    Unlock(progress.hard, GameMode::Hard);
    Unlock(progress.arcade, GameMode::Normal, GameType::Arcade);
    OpenMenu();
    EXPECT_EQ(TextOf("ChapterBest"), progress.first);
    Tap("NextChapter");
    EXPECT_EQ(TextOf("ChapterBest"), progress.second);
    EXPECT_EQ(TextOf("ArcadeBtn/Progress"), progress.arcade == 60 ? "10/50" : "0/50");
    EXPECT_EQ(Driver::IsShown("ChapterLock"), progress.locked);

    const Image& button = Driver::Get("StartBtn").Require<Image>();
    EXPECT_EQ(button.material != nullptr, progress.locked);
    game.Press(Driver::PointOf(button.object()));
    game.Frame();
    EXPECT_EQ(button.color == kWhite, progress.locked);
    game.Release();
    game.Frame();
    EXPECT_EQ(button.color, kWhite);
    EXPECT_EQ(Driver::IsShown("StagePanel"), !progress.locked);
  }
}

TEST_F(StartScreen, TheArcadeRunIsLockedWithItsChapter) {
  for (const auto& [best, locked] : {std::pair(49, true), {50, false}}) {
    SCOPED_TRACE(best);
    Reboot();
    Unlock(best);
    OpenMenu();
    Tap("NextChapter");
    EXPECT_EQ(Driver::Get("ArcadeBtn").Require<Image>().material != nullptr, locked);
    Tap("ArcadeBtn");
    EXPECT_EQ(ReachesBattle(), !locked);
    game.Frame();
    EXPECT_EQ(Reported("started level51"), locked ? 0 : 1);
  }
}

TEST_F(StartScreen, ALaunchCannotBeRedirectedWhileItRuns) {
  Unlock(50);  // The second chapter is open.
  OpenMenu();
  game.Tap("ArcadeBtn");
  game.Tap("NextChapter");
  game.Tap("ArcadeBtn");
  EXPECT_FALSE(Driver::IsShown("LoadingCover"));
  game.Run(0.5);
  EXPECT_TRUE(Driver::IsShown("LoadingCover"));
  ASSERT_TRUE(ReachesBattle());
  game.Frame();
  EXPECT_TRUE(player().IsArcade());
  EXPECT_EQ(Reported("started level1"), 1);
  EXPECT_EQ(Reported("event jiejibtn"), 1);
}

TEST_F(StartScreen, TheResumePointSurvivesTheBackKeyButNotANo) {
  player().SetInGame(true, 3);
  OpenMenu();
  ASSERT_TRUE(Driver::IsShown("DialogBackdrop"));
  game.TapKey(Key::Back);
  EXPECT_FALSE(Driver::IsShown("DialogBackdrop"));
  Reboot();
  OpenMenu();
  Tap("ContinueConfirm/No");
  Reboot();
  OpenMenu();
  EXPECT_FALSE(Driver::IsShown("ContinueConfirm"));
}

TEST_F(StartScreen, EveryPanelIsLeftByItsCloseButtonAndByTheBackKey) {
  const struct {
    std::vector<const char*> way_in;
    std::string panel;
    std::string way_out = "/Window/Close";
  } panels[] = {{{"StartBtn"}, "StagePanel"},
                {{"ShopBtn"}, "ShopBG"},
                {{"TalentBtn"}, "TalentBG"},
                {{"AwardBoxButton"}, "AwardBoxPanel"},
                {{"GMBtn"}, "GMPanel"},
                {{"SettingsBtn"}, "Settings"},
                {{"SettingsBtn", "CreditsBtn"}, "Credits"},
                {{"SettingsBtn", "RateBtn"}, "FeedBack", "/No"}};
  player().isGm = true;
  OpenMenu();
  for (const auto& [way_in, panel, way_out] : panels) {
    for (const bool by_key : {false, true}) {
      SCOPED_TRACE(panel);
      for (const char* button : way_in) Tap(button);
      ASSERT_TRUE(Driver::IsShown(panel));
      by_key ? game.TapKey(Key::Back) : Tap(panel + way_out);
      EXPECT_FALSE(Driver::IsShown(panel));
      EXPECT_FALSE(Driver::IsShown("Backdrop") && way_in.size() == 1);
      EXPECT_FALSE(Driver::IsShown("DialogBackdrop"));
      game.TapKey(Key::Back);
    }
  }
}

TEST_F(StartScreen, TheRatingPromptPaysOnceAndIsNotOfferedAgain) {
  OpenMenu();
  for (const char* button : {"SettingsBtn", "RateBtn", "FeedBack/No", "RateBtn", "FeedBack/Yes"})
    Tap(button);
  EXPECT_FALSE(Driver::IsShown("RateBtn"));
  Reboot();
  OpenMenu();
  Tap("SettingsBtn");
  EXPECT_FALSE(Driver::IsShown("RateBtn"));
  EXPECT_EQ(player().Money, 500);
  EXPECT_EQ(player().iShowFeedBackCount, 2);
}

class DeveloperPanel : public MenuTest {
 protected:
  DeveloperPanel() {
    player().isGm = true;
    OpenMenu();
    Tap("GMBtn");
  }

  void Enter(const std::string& row, const std::string& text) {
    Driver::Get(row + "/Field").Require<InputField>().text.clear();
    Tap(row + "/Field");
    game.Type(text);
    game.Frame();
    Tap(row + "/Apply");
  }
};

TEST_F(DeveloperPanel, StartsTheStageThatWasTyped) {
  Enter("Stage", "104");
  Enter("Stage", "two");
  EXPECT_FALSE(ReachesBattle());
  Enter("Stage", "3");
  ASSERT_TRUE(ReachesBattle());
  game.Frame();
  EXPECT_EQ(Reported("started level3"), 1);
}

TEST_F(DeveloperPanel, TheThresholdAndTheWebsiteButtonsClick) {
  for (const char* button : {"Threshold/Apply", "Website"}) {
    const int clicks = game.TimesPlayed("UI按键音");
    Tap(button);
    EXPECT_EQ(game.TimesPlayed("UI按键音"), clicks + 1) << button;
  }
}

TEST_F(DeveloperPanel, TheWindowKeepsToADragAndGivesALittleBeyondItsLimit) {
  const Object& window = Driver::Get("GMPanel/Window");
  const Vec2 start = Driver::PointOf(window) + Vec2{0, 310};  // Between two rows.
  game.Press(start);
  game.Frame();
  for (const auto& [finger, reached] :
       {std::pair(500.F, 500.F), {1000, 1000}, {1000, 893}, {1100, 918}}) {
    game.Move(start + Vec2{0, finger});
    game.Frame();
    EXPECT_NEAR(window.position().y, reached, 0.5) << finger;
  }
  game.Release();
  game.Frame();
  EXPECT_EQ(window.position().y, 893);
  Tap("Threshold/Field");  // A tap is no drag.
  EXPECT_EQ(window.position().y, 893);
}

TEST_F(DeveloperPanel, AddsCoinsAndClearsWhatWasBought) {
  for (const char* text : {"900", "12x", "-200"}) Enter("Gold", text);
  player().SetTalentLevel(TalentId::BaseHp, 2);
  player().ChangeShopItemState(ShopItemId::Mines, ShopItemState::Equipped);
  Driver::Get("AwardBoxButton").Require<AwardBox>().OnGetAward();
  ASSERT_FALSE(Driver::IsShown("AwardBoxButton/Ready"));
  Tap("Clear");
  EXPECT_TRUE(game.RunUntil([] { return Driver::IsShown("AwardBoxButton/Ready"); }, 1));
  Reboot();
  EXPECT_EQ(player().Money, 700);
  EXPECT_EQ(player().GetTalentLevel(TalentId::BaseHp), 0);
  EXPECT_EQ(player().GetShopItemState(ShopItemId::Mines), ShopItemState::NotBought);
}

}  // namespace
}  // namespace redoubt
