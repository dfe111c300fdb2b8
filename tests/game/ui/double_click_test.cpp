#include <functional>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "game/flow/scene_loader.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/menu_test.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// A desktop's double or triple click sends the same mouse each time; a touch screen, a new finger.
enum class Hand { Mouse, Finger };

// Presses 0.2 s apart at what the path names, where the first click closes a dialog.
class DoubleClicks : public MenuTest {
 protected:
  void Clicks(std::string_view path, int times, Hand hand) {
    const Vec2 point = Driver::PointOf(Driver::Get(path));
    Clicks(point, point, times, hand);
  }
  // The first press at one point, the others at the next.
  void Clicks(Vec2 first, Vec2 then, int times, Hand hand) {
    for (int click = 0; click < times; ++click) {
      const int finger = hand == Hand::Mouse ? 0 : click + 1;
      game.Press(click == 0 ? first : then, finger);
      game.Frame();
      game.Release(finger);
      game.Frames(11);
    }
    game.Run(1);
  }

  void OpenRatingPrompt() {
    OpenMenu();
    Tap("SettingsBtn");
    Tap("RateBtn");
    ASSERT_TRUE(Driver::IsShown("FeedBack"));
  }

  // A battle played by swiping, where a tap on the field fires.
  void StartSwipedBattle() {
    player().SetJoystic(false);
    StartBattle(game);
  }
};

TEST_F(DoubleClicks, TheRatingPromptsButtonsLeaveTheLanguagesBeneathAlone) {
  const struct {
    const char* button;  // Over French, and over Spanish.
    Hand hand;
    int clicks;
    // A finger's taps land a little apart: the first low on the button, below this language, the
    // others just above its lower edge.
    const char* astride = nullptr;
  } cases[] = {{"FeedBack/No", Hand::Mouse, 2},
               {"FeedBack/No", Hand::Finger, 3},
               {"FeedBack/Yes", Hand::Mouse, 3},
               {"FeedBack/Yes", Hand::Finger, 2},
               {"FeedBack/No", Hand::Finger, 2, "Languages/French"},
               {"FeedBack/Yes", Hand::Finger, 3, "Languages/Spanish"}};
  for (const auto& [button, hand, clicks, astride] : cases) {
    SCOPED_TRACE(Concat(button, hand == Hand::Mouse ? " clicked " : " tapped ", clicks,
                        astride != nullptr ? " astride" : ""));
    Reboot();
    player().SetFeedBackState(0);
    OpenRatingPrompt();
    const float coins = player().Money;
    if (astride != nullptr) {
      const Object& language = Driver::Get(astride);
      const Vec2 edge{Driver::PointOf(Driver::Get(button)).x,
                      Driver::PointOf(language).y - (language.size().y / 2)};
      Clicks(edge - Vec2{0, 12}, edge + Vec2{0, 12}, clicks, hand);
    } else {
      Clicks(button, clicks, hand);
    }
    EXPECT_FALSE(Driver::IsShown("FeedBack"));
    EXPECT_TRUE(Driver::IsShown("Settings"));
    EXPECT_EQ(player().mLanguage, LanguageId::English);
    EXPECT_EQ(TextOf("Settings/Window/Ribbon/Title"), "Settings");
    EXPECT_EQ(player().Money, coins + (std::string_view(button).ends_with("Yes") ? 500 : 0));
  }
}

TEST_F(DoubleClicks, ThePanelsOfTheMenuLeaveWhatLiesBeneathAlone) {
  for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
    SCOPED_TRACE(hand == Hand::Mouse ? "clicked" : "tapped");
    Reboot();
    OpenMenu();
    Tap("SettingsBtn");
    Tap("CreditsBtn");
    Clicks("Credits/Window/Close", 2, hand);  // Over the settings' own.
    EXPECT_FALSE(Driver::IsShown("Credits"));
    EXPECT_TRUE(Driver::IsShown("Settings"));
  }
}

TEST_F(DoubleClicks, TheBattlesDialogsLeaveTheFieldBeneathAlone) {
  const auto pause = [this] {
    Tap("PauseBtn");
    return "PausePanel/Window/Continue";  // Closes once its click has sounded.
  };
  const auto die = [this] {
    player().MoneyUp(500);
    PlayerRecord().bCanRelive = 0;
    PlayerRecord().mHp = 0;
    game.Run(1.3);
    EXPECT_TRUE(Driver::IsShown("RevivePanel"));
    return "ForCoins";  // While game time stands still.
  };
  const auto win = [this] {
    EXPECT_TRUE(WinStage(game));
    game.Run(0.3);
    return "WinPanel/Window/Next";
  };
  const std::function<const char*()> openers[] = {pause, die, win};
  for (const auto& open : openers) {
    for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
      Reboot();
      StartSwipedBattle();
      const char* button = open();
      SCOPED_TRACE(Concat(button, hand == Hand::Mouse ? " clicked" : " tapped"));
      const int shots = ShotsFired();
      Clicks(button, 2, hand);
      EXPECT_FALSE(Driver::IsShown(button));
      EXPECT_EQ(ShotsFired(), shots);
      EXPECT_EQ(Time::Scale(), 1);
      game.Tap(Vec2{});
      game.Run(0.5);
      EXPECT_EQ(ShotsFired(), shots + 1) << "the field is back";
    }
  }
}

TEST_F(DoubleClicks, AButtonThatLeavesTheBattleLeavesTheStartScreenAlone) {
  for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
    SCOPED_TRACE(hand == Hand::Mouse ? "clicked" : "tapped");
    Reboot();
    player().ClaimDailyGift();
    StartBattle(game);
    ASSERT_TRUE(WinStage(game));
    game.Run(0.3);
    Clicks("WinPanel/Window/Exit", 2, hand);  // Where the start button comes.
    EXPECT_EQ(Scenes::ActiveName(), kTallStartScene);
    EXPECT_FALSE(Driver::IsShown("StagePanel"));
    Tap("StartBtn");
    EXPECT_TRUE(Driver::IsShown("StagePanel"));
  }
}

TEST_F(DoubleClicks, AnyOtherPressWorksAtOnce) {
  const auto english = [] { return player().mLanguage == LanguageId::English; };
  OpenRatingPrompt();
  game.Tap("FeedBack/No");
  Tap("Languages/German");  // Elsewhere.
  EXPECT_EQ(player().mLanguage, LanguageId::German);
  Tap("Languages/English");
  ASSERT_TRUE(english());

  Tap("RateBtn");
  game.Tap("FeedBack/No");  // On the dialog that the last press opened.
  EXPECT_FALSE(Driver::IsShown("FeedBack"));
  EXPECT_TRUE(english());
  game.Run(0.5);
  game.Tap("French");  // Where "No" was, once a double click is over.
  EXPECT_EQ(player().mLanguage, LanguageId::French);

  Tap("English");
  Tap("RateBtn");
  game.Run(1);
  game.TapKey(Key::Back);  // It closes every panel, and it is no click.
  game.Tap("SettingsBtn");
  game.Tap("French");
  EXPECT_EQ(player().mLanguage, LanguageId::French);
}

}  // namespace
}  // namespace redoubt
