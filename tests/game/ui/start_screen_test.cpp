/*
 * Plays the start screen from the outside: chapter choice and locks, launches, the resume
 * question, the panels with their ways out, and the developer panel with its draggable window.
 * Most tests set up the player's data, open the menu, tap objects by name and read texts,
 * visibility or reported events. Reboot stands between steps where a result has to come from saved
 * data. The drag test builds its own Driver for each window size and feeds it either touches or
 * real SDL mouse events, so both kinds of input are held to the same positions.
 */
#include "game/ui/menu/start_screen.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/strings.h"
#include "engine/draw/camera.h"
#include "engine/host/viewport.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "game/flow/scene_loader.h"
#include "game/ui/menu_test.h"
#include "game/ui/rewards/reward_box.h"
#include "platform/window/input_translation.h"

namespace redoubt {
namespace {

using StartScreen = MenuTest;

TEST_F(StartScreen, TheSecondChapterOpensWithStageFiftyInEitherDifficulty) {
  // Fifty finished stages in normal or in hard open the second chapter, while arcade progress does
  // not: 60 there still leaves it locked. Progress runs on across chapters, so 73 shows as 50/50
  // and then 73 - 50 = 23/50, and arcade 60 shows as 10/50.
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
    // A locked button is told by the material it is drawn with.
    EXPECT_EQ(button.material != nullptr, progress.locked);
    // The press is held over a frame, since the tint exists only while the finger is down. A
    // locked button keeps its white and opens nothing on release.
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
  // 49 and 50 are the two sides of the lock's boundary.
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
    // The second chapter's run begins at stage 51, the first after the fifty of chapter one.
    EXPECT_EQ(Reported("started level51"), locked ? 0 : 1);
  }
}

TEST_F(StartScreen, ALaunchCannotBeRedirectedWhileItRuns) {
  Unlock(50);  // The second chapter is open.
  OpenMenu();
  game.Tap("ArcadeBtn");
  // These taps land after the launch has begun but before the loading cover is up, so nothing on
  // the screen hides the buttons yet. The run must still be the first chapter's, starting at level
  // 1, and be reported once.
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
  // The back key closes the question without answering it. The resume point is kept, which is why
  // the dialog is there to be tapped after the reboot; No gives the point up for good.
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
    // Used by the rows that name no way out; the rating prompt is left by its No button instead.
    std::string way_out = "/Window/Close";
  } panels[] = {{{"StartBtn"}, "StagePanel"},
                {{"ShopBtn"}, "ShopBG"},
                {{"TalentBtn"}, "TalentBG"},
                {{"AwardBoxButton"}, "AwardBoxPanel"},
                {{"GMBtn"}, "GMPanel"},
                {{"SettingsBtn"}, "Settings"},
                {{"SettingsBtn", "CreditsBtn"}, "Credits"},
                {{"SettingsBtn", "RateBtn"}, "FeedBack", "/No"}};
  // Needed for the GMBtn row, and set before the menu opens.
  player().isGm = true;
  OpenMenu();
  for (const auto& [way_in, panel, way_out] : panels) {
    for (const bool by_key : {false, true}) {
      SCOPED_TRACE(panel);
      for (const char* button : way_in) Tap(button);
      ASSERT_TRUE(Driver::IsShown(panel));
      by_key ? game.TapKey(Key::Back) : Tap(panel + way_out);
      EXPECT_FALSE(Driver::IsShown(panel));
      // A panel reached through Settings leaves Settings and its backdrop standing behind it, so
      // the backdrop has to be gone only for panels opened with a single tap.
      EXPECT_FALSE(Driver::IsShown("Backdrop") && way_in.size() == 1);
      EXPECT_FALSE(Driver::IsShown("DialogBackdrop"));
      // Closes Settings where it is still open, so that the next round starts from the bare start
      // screen.
      game.TapKey(Key::Back);
    }
  }
}

TEST_F(StartScreen, TheRatingPromptPaysOnceAndIsNotOfferedAgain) {
  OpenMenu();
  // No leaves the button in place, so the prompt can be opened a second time; Yes takes the button
  // away. Both showings are counted, but the 500 coins come from a single payment.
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

// Starts every test with the developer panel already open, for a player who is allowed to see it.
class DeveloperPanel : public MenuTest {
 protected:
  DeveloperPanel() {
    player().isGm = true;
    OpenMenu();
    Tap("GMBtn");
  }

  void Enter(const std::string& row, const std::string& text) {
    // Emptied first, so that what is applied is the new text alone and not the remains of an
    // earlier entry.
    Driver::Get(row + "/Field").Require<InputField>().text.clear();
    Tap(row + "/Field");
    game.Type(text);
    game.Frame();
    Tap(row + "/Apply");
  }
};

TEST_F(DeveloperPanel, StartsTheStageThatWasTyped) {
  // A number beyond the last stage and a word that is no number are both refused, and the panel
  // stays usable for the valid entry after them.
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
    // Counted before the tap, because opening the panel may have clicked already.
    const int clicks = game.TimesPlayed("UI按键音");
    Tap(button);
    EXPECT_EQ(game.TimesPlayed("UI按键音"), clicks + 1) << button;
  }
}

// The mouse as the window reports it, or a finger.
class Hand {
 public:
  Hand(Driver& game, bool mouse) : game_(game), mouse_(mouse) {}

  void Press(Vec2 point) { mouse_ ? Mouse(SDL_MOUSEBUTTONDOWN, point) : game_.Press(point); }
  void Move(Vec2 point) { mouse_ ? Mouse(SDL_MOUSEMOTION, point) : game_.Move(point); }
  // A mouse button event carries a position, so the release repeats the last point the mouse was
  // at.
  void Release() { mouse_ ? Mouse(SDL_MOUSEBUTTONUP, at_) : game_.Release(); }

 private:
  void Mouse(Uint32 type, Vec2 point) {
    at_ = point;
    const Vec2 window = game_.platform().WindowPixels();
    // Goes from view units to whole window pixels, as a real mouse reports them. The rounding
    // moves the point by up to half a pixel, which the drag test allows for in its tolerance.
    const Vec2 pixel = Viewport(window).ToPixels(point);
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      // The members of an SDL_Event share their memory, so assigning the whole motion or button
      // struct overwrites the type and has to repeat it.
      event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
    } else {
      const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y};
    }
    game_.platform().Inject(TranslateInput(event, window, window).value());
  }

  Driver& game_;
  bool mouse_;
  Vec2 at_;
};

// How far up and down an object reaches in the view.
Rect InView(const Object& object) {
  // Taken relative to the camera's centre, so the screen's edges lie at plus and minus half the
  // view's size.
  const Rect box = object.toWorld().Apply(object.box()).Bounds();
  return {box.min - Camera::ViewCentre(), box.max - Camera::ViewCentre()};
}

void ExpectWhollyOnScreen() {
  const Rect view = Rect::Around({}, Camera::ViewSize() + Vec2{0.01F, 0.01F});  // Touching is on.
  // The empty name stands for the window itself; the others are parts that have to stay on the
  // screen with it.
  for (const char* part :
       {"", "/Ribbon", "/Ribbon/Title", "/Close", "/Gold/Field", "/Gold/Apply", "/Website"}) {
    const Rect box = InView(Driver::Get(std::string("GMPanel/Window") + part));
    EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max)) << part;
  }
}

// At 9:21, 9:16, 10:16, 3:4, wider than that and taller, in both layouts of the start screen.
TEST(DeveloperPanelDrag, TheWindowKeepsToTheFingerAndStaysWhollyOnEveryScreen) {
  constexpr float kFar = 300;  // From the screen's edge, where the drag passes the limit.
  constexpr float kFurther = 200;
  for (const Vec2 window : {Vec2{360, 840}, Vec2{540, 960}, Vec2{600, 960}, Vec2{720, 960},
                            Vec2{1280, 720}, Vec2{400, 1000}}) {
    for (const bool mouse : {true, false}) {
      SCOPED_TRACE(Concat(window.x, "x", window.y, mouse ? " mouse" : " finger"));
      Driver game({.window = window});
      game.Boot();
      PlayerData::Instance().isGm = true;
      PlayerData::Instance().ClaimDailyGift();
      // Asked after Boot, and the scene opened has to match the layout that fits this window.
      const bool tall = FittingStartLayout() == StartLayout::Tall;
      game.Open(std::string(tall ? kTallStartScene : kWideStartScene));
      game.Tap("GMBtn");
      game.Run(0.3);
      const Object& panel = Driver::Get("GMPanel/Window");
      const float edge = Camera::ViewSize().y / 2;
      const float pixel = 1 / Viewport(window).pixelsPerUnit;  // The mouse moves by whole ones.
      Hand hand(game, mouse);
      // Up from the margin below the last row, then down from between the first two rows.
      for (const auto& [grip, way] : {std::pair(-610.F, 1.F), {310, -1}}) {
        // The grip is an offset from the window's centre, so start.y - grip below is where the
        // centre was before the drag. With grip 310 and way -1, the centre is expected 150 units
        // lower than it was.
        const Vec2 start = Driver::PointOf(panel) + Vec2{0, grip};
        hand.Press(start);
        game.Frame();
        hand.Move(start + Vec2{0, way * 150});
        game.Frames(2);  // Away from a limit, the first frame of a drag only gives.
        EXPECT_NEAR(Driver::PointOf(panel).y, start.y - grip + way * 150, pixel);

        // Aims 300 units short of the screen's edge, which is far enough to bring the window to
        // its limit.
        hand.Move({start.x, way * (edge - kFar)});
        game.Frames(2);
        const float limit = Driver::PointOf(panel).y;
        // The ribbon is what meets the top edge on the way up; on the way down it is the window's
        // own lower edge.
        const Rect reach =
            InView(Driver::Get(way > 0 ? "GMPanel/Window/Ribbon" : "GMPanel/Window"));
        EXPECT_NEAR(way > 0 ? reach.max.y : reach.min.y, way * edge, 0.5) << "It reaches the edge.";
        hand.Move({start.x, way * (edge - kFar + kFurther)});
        game.Frame();
        // Beyond the limit the window follows at a quarter of the finger's way, here 200 / 4 = 50
        // units, and release takes it back to the limit.
        EXPECT_NEAR(Driver::PointOf(panel).y, limit + way * kFurther / 4, pixel) << "It gives.";
        hand.Release();
        game.Frame();
        EXPECT_NEAR(Driver::PointOf(panel).y, limit, 0.01);
        ExpectWhollyOnScreen();
      }
      // Resting at the bottom of a tall screen, it comes along when the screen gets shorter.
      game.platform().Resize({540, 960});
      // The window is brought back inside by the next frame, not by the resize itself.
      game.Frame();
      ExpectWhollyOnScreen();
      const float rest = Driver::PointOf(panel).y;
      game.Tap("GMPanel/Window/Threshold/Field");  // A tap is no drag.
      EXPECT_NEAR(Driver::PointOf(panel).y, rest, 0.01);
      EXPECT_EQ(game.errors(), std::vector<std::string>());
    }
  }
}

// It pops in a little larger than it rests, which must not push it away from where it was left.
TEST_F(DeveloperPanel, TheWindowOpensAgainWhereItWasLeftAtALimit) {
  const Object& window = Driver::Get("GMPanel/Window");
  for (const float way : {1.F, -1.F}) {
    // Lets the opening animation finish, so that the grip is measured on a window at rest.
    game.Run(0.3);
    const Vec2 start = Driver::PointOf(window) + Vec2{0, 310};
    game.Press(start);
    game.Frame();
    // Far more than any limit allows, so the window is sure to end at one. The position is read
    // after release, when the give has been taken back.
    game.Move(start + Vec2{0, way * 3000});
    game.Frames(2);
    game.Release();
    game.Frame();
    const float left = window.position().y;
    Tap("GMPanel/Window/Close");
    Tap("GMBtn");
    game.Run(0.3);
    // Compared exactly: even a tiny shift at each opening would add up.
    EXPECT_EQ(window.position().y, left) << way;
  }
}

TEST_F(DeveloperPanel, AddsCoinsAndClearsWhatWasBought) {
  // 900 is added, 12x is refused whole instead of being read as 12, and -200 is taken off, which
  // leaves the 700 checked at the end.
  for (const char* text : {"900", "12x", "-200"}) Enter("Gold", text);
  player().SetTalentLevel(TalentId::BaseHp, 2);
  player().ChangeShopItemState(ShopItemId::Mines, ShopItemState::Equipped);
  // Takes the award, so that the box is no longer ready and Clear has something to undo.
  Driver::Get("AwardBoxButton").Require<AwardBox>().OnGetAward();
  ASSERT_FALSE(Driver::IsShown("AwardBoxButton/Ready"));
  Tap("Clear");
  EXPECT_TRUE(game.RunUntil([] { return Driver::IsShown("AwardBoxButton/Ready"); }, 1));
  // The checks read what was saved. Clear resets talents and shop items but leaves the coins.
  Reboot();
  EXPECT_EQ(player().Money, 700);
  EXPECT_EQ(player().GetTalentLevel(TalentId::BaseHp), 0);
  EXPECT_EQ(player().GetShopItemState(ShopItemId::Mines), ShopItemState::NotBought);
}

}  // namespace
}  // namespace redoubt
