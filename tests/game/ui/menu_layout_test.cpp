/*
 * Checks that texts and buttons fit on the screen, in each language and at three window shapes.
 * InEveryWindow boots a new game for each window, sets the language and hands the game to the
 * test, which brings up screens and passes them to Check. That walks the visible texts and buttons
 * below the screen's object and compares their rectangles in the coordinates of the view. Failures
 * carry a trace of window, screen and object, since one test covers many of each.
 */
#include <gtest/gtest.h>
#include <tuple>
#include <vector>
#include "engine/core/strings.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/config/config_manager.h"
#include "game/data/language.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/settings/language_button.h"
#include "game/ui/talents/talent_cell.h"
#include "playtest/driver.h"
#include "playtest/menu_tour.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr float kSmallestButton = 130;

// Takes the components of the whole scene and keeps those whose object is the screen itself or
// lies somewhere below it.
template <class T>
std::vector<T*> ShownOn(const Object& screen) {
  std::vector<T*> found = Driver::All<T>();
  std::erase_if(found, [&](const T* component) {
    const Object* above = &component->object();
    while (above != nullptr && above != &screen) above = above->parent();
    // The climb ends at null only when it has passed the root without meeting the screen.
    return above == nullptr;
  });
  return found;
}

// Moves a rectangle given relative to the object to where the object is seen, so that boxes of
// different objects can be compared.
Rect InView(const Object& object, Rect local) {
  const Vec2 origin = Driver::PointOf(object);
  return {origin + local.min, origin + local.max};
}

// Whatever is in a list may be scrolled out of sight.
bool Scrolls(const Object& object) { return object.GetAbove<ScrollView>() != nullptr; }

bool IsOnScreen(const Object& object, Rect local) {
  const Rect view = Camera::Main()->object().box();
  const Rect box = InView(object, local);
  return Scrolls(object) || (view.Contains(box.min) && view.Contains(box.max));
}

void CheckLetters(const Text& text, LanguageId language) {
  // The keys are Chinese, so in these languages a Chinese character gives a bare key away.
  const bool alphabetic = language == LanguageId::English || language >= LanguageId::Korean;
  // A label inside a language button is exempt, as it may name its language in that language's own
  // characters.
  const bool names_a_language = text.object().GetAbove<LanChoose>() != nullptr;
  // TakeCharacter takes one character off the front of the view, which ends the loop; the text
  // itself stays as it is.
  for (std::string_view rest = text.text; !rest.empty();) {
    const char32_t letter = TakeCharacter(rest);
    EXPECT_TRUE(letter == '\n' || Engine::platform().canvas().HasGlyph(letter, FaceOf(language)));
    EXPECT_FALSE(alphabetic && !names_a_language && letter >= U'一' && letter <= U'鿿');
  }
}

void CheckTexts(const Object& screen, LanguageId language) {
  std::vector<Text*> texts = ShownOn<Text>(screen);
  std::erase_if(texts, [](const Text* text) { return text->text.empty(); });
  for (const Text* text : texts) {
    SCOPED_TRACE(text->object().Path() + ": " + text->text);
    EXPECT_TRUE(text->layout().fits);
    EXPECT_TRUE(IsOnScreen(text->object(), text->Bounds()));
    CheckLetters(*text, language);
    for (const Text* other : texts) {
      // A list's text can be scrolled to any height, so it is compared only with other scrolled
      // text, and fixed text only with fixed.
      if (other == text || Scrolls(other->object()) != Scrolls(text->object())) continue;
      EXPECT_FALSE(
          InView(text->object(), text->Bounds()).Overlaps(InView(other->object(), other->Bounds())))
          << other->text;
    }
  }
}

void CheckButtons(const Object& screen) {
  for (const Button* button : ShownOn<Button>(screen)) {
    const Object& object = button->object();
    SCOPED_TRACE(object.Path());
    EXPECT_GE(std::min(object.size().x, object.size().y), kSmallestButton);
    EXPECT_TRUE(IsOnScreen(object, object.box()));
    // A button must react to a press, either through a click listener or through a component that
    // handles pointer events itself.
    EXPECT_TRUE(!button->onClick.listeners.empty() || object.Get<PointerEvents>() != nullptr);
  }
}

// An object without a box has that of its picture.
Rect BoxOf(const Object& object) {
  if (object.size() != Vec2()) return object.box();
  // With a picture centred on (0, 0) and 100 by 80 in size, the box runs from (-50, -40) to (50,
  // 40).
  const Sprite& sprite = *object.Require<Image>().sprite;
  return Rect::Around(sprite.centre, sprite.size);
}

// The parts of the battle's display are whole on the screen, and none lies on another.
void CheckApart(const std::vector<const char*>& parts) {
  // Holds the boxes of the parts already passed, so each pair is compared once. Hidden parts are
  // skipped, which lets one list serve both ways of steering.
  std::vector<Rect> taken;
  for (const char* name : parts) {
    SCOPED_TRACE(name);
    const Object& part = Driver::Get(name);
    if (!part.activeInScene()) continue;
    const Rect box = BoxOf(part);
    EXPECT_TRUE(IsOnScreen(part, box));
    for (const Rect& other : taken) EXPECT_FALSE(InView(part, box).Overlaps(other));
    taken.push_back(InView(part, box));
  }
}

// Each test runs in one language, at 9:21, 9:16 and 3:4.
class MenuLayout : public testing::TestWithParam<int> {
 protected:
  static LanguageId language() { return static_cast<LanguageId>(GetParam()); }

  static void InEveryWindow(const std::function<void(Driver&)>& play) {
    for (const Vec2 window : {Vec2{360, 840}, Vec2{540, 960}, Vec2{720, 960}}) {
      SCOPED_TRACE(Concat(window.x, "x", window.y));
      Driver game({.window = window});
      game.Boot();
      PlayerData::Instance().SetLanguage(language());
      play(game);
      // Errors that the game logged during play fail the test too, even if all the rectangles were
      // right.
      EXPECT_EQ(game.errors(), std::vector<std::string>());
    }
  }

  static void Check(const std::string& name, const Object& screen) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(screen.activeInScene());
    CheckTexts(screen, language());
    CheckButtons(screen);
  }

  // Switches the panel on directly instead of through the play that leads to it, gives it time to
  // finish opening, and hides it again before the next one.
  static void ShowAndCheck(Driver& game, const std::string& panel) {
    Object& screen = Driver::Get(panel);
    screen.SetActive(true);
    game.Run(1.5);
    Check(panel, screen);
    screen.SetActive(false);
  }
};

TEST_P(MenuLayout, TheMenusFit) {
  InEveryWindow([](Driver& game) { TourMenus(game, Check); });
}

TEST_P(MenuLayout, TheGiftsAndEveryTooltipAndAdvertFit) {
  InEveryWindow([](Driver& game) {
    // Claimed before the start screen opens, so that the gift panel does not come up by itself
    // over the others.
    PlayerData::Instance().ClaimDailyGift();
    for (const auto& [id, talent] : ConfigManager::Instance().talentItems)
      PlayerData::Instance().SetTalentLevel(id, 1);
    game.Open("StartScene1");
    for (const char* panel : {"DailyGiftPanel", "AwardBoxPanel"}) ShowAndCheck(game, panel);

    game.Tap("TalentBtn");
    game.Run(0.3);
    for (const TalentClickBtn* cell : Driver::All<TalentClickBtn>()) {
      // The cells share one tooltip, so it is checked again after each tap, under the name of the
      // cell that filled it.
      game.Tap(cell->object());
      Check(cell->object().name(), Driver::Get("Tooltip"));
    }
  });
}

TEST_P(MenuLayout, TheBattlesControlsFit) {
  InEveryWindow([](Driver& game) {
    PlayerData& player = PlayerData::Instance();
    // A balance of seven digits or more and a mine count of two digits make the counters' labels
    // long.
    player.MoneyUp(9999999);
    for (const bool joystick : {true, false}) {
      // Two ways of steering times two states of the item give four battles in each window, twelve
      // for a language.
      for (const ShopItemState auto_fire : {ShopItemState::Owned, ShopItemState::Equipped}) {
        player.SetJoystic(joystick);
        player.ChangeShopItemState(ShopItemId::AutoFire, auto_fire);  // It moves the stick.
        StartBattle(game);
        PlayerRecord().SetDiLeiCount(99);
        game.Frame();
        Check("controls", Driver::Get("View"));
        CheckApart({"Stick", "FireBtn", "MineBtn", "PauseBtn", "CoinCounter"});
      }
    }
  });
}

TEST_P(MenuLayout, TheBattlesPanelsFit) {
  InEveryWindow([](Driver& game) {
    MapConfig box_map = DrawMap();
    box_map.boxId = 1;
    UseMap(3, box_map);
    StartBattle(game, DrawMap(), {.type = GameType::Arcade});
    PlayerRecord().SetDiLeiCount(99);
    for (const char* panel : {"PausePanel", "GuidePopup", "PropPanel", "PropPanel", "LosePanel",
                              "LoseChestPanel", "RevivePanel"}) {
      ShowAndCheck(game, panel);
    }
    Time::SetScale(1);  // The guide popup stopped it.
    for (const char* stage : {"ordinary stage", "box stage"}) {
      ASSERT_TRUE(WinStage(game));
      game.Run(1.5);
      Check(stage, Driver::Get("WinPanel"));
      // Leads on to the stage that the next pass wins; after the second pass it only leaves the
      // panel.
      game.Tap("WinPanel/Window/Next");
    }
  });
}

// The end of Range is exclusive, hence the + 1: with three languages it would give 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLayout, testing::Range(1, kLanguageCount + 1));

}  // namespace
}  // namespace redoubt
