/*
 * Checks how fingers and keys reach buttons and pads, and how lists, texts and the view lay
 * themselves out. Input is injected through the driver, and a frame then delivers it to whatever
 * lies on top at that point. Handlers named in the JSON lead to probes, whose notes show what was
 * hit and in which order. Positions are in view units with the origin in the middle, and y grows
 * upward.
 */
#include <gmock/gmock.h>

#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Supplies the pads that the input tests share. The positions they press follow from the layout
// below, so a change there means changing those too.
class Widgets : public GameTest {
 protected:
  // A screen with two keyed pads and a button, under a cover that is hidden.
  Object& SpawnPads() {
    game.platform().AddFile("Prefabs/Pad.json", R"({"size": [200, 200], "components": {"Probe": {},
        "PointerEvents": {"onDown": "Probe.Down", "onUp": "Probe.Up"}, "KeyBinding": {"group": "steer"}}})");
    // Left hangs on the lower left corner, so in a view of 1440 by 2560 its centre is at {-620,
    // -1180}. Both pads inherit the key group "steer" from Pad and add only their keys. Cover
    // comes last and so lies above the others once it is shown.
    return SpawnJson(game, R"({"components": {"Camera": {}}, "children": {
        "Left": {"extends": "Pad", "anchor": [-1, -1], "position": [100, 100], "components": {"KeyBinding": {"keys": ["Left", "A"]}}},
        "Right": {"extends": "Pad", "position": [300, 0], "components": {"KeyBinding": {"keys": ["Right"]}}},
        "Ok": {"size": [200, 200], "components": {"Probe": {}, "Button": {"onClick": "Probe.Ping"}, "KeyBinding": {"keys": ["P"]}}},
        "Cover": {"active": false, "stretch": [true, true], "components": {"PointerTarget": {}}}}})");
  }
};

TEST_F(Widgets, TwoFingersWorkAtOnceAndLosingFocusLiftsBoth) {
  SpawnPads();
  game.Press({-700, -1200}, 0);
  game.Frame();
  game.Tap("Ok");
  game.Press({300, 0}, 1);
  game.Frame();
  ASSERT_EQ(Input::Touches().size(), 2U);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  // Touches are given in screen pixels from the lower left corner: {-700, -1200} is {20, 80} from
  // it, and the 1080 pixels for 1440 units scale that by 0.75 to {15, 60}.
  EXPECT_LT(Distance(Input::Touches()[0].position, {15, 60}), 0.01);

  // Losing focus cancels both touches, and each pad must still get its "up", or it would stay
  // pressed.
  game.platform().Inject({.kind = InputEvent::Kind::FocusLost});
  game.Frame();
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Cancelled);
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Left down", "Ok ping", "Right down", "Left up", "Right up"));
}

TEST_F(Widgets, AClickNeedsTheFingerOrKeyLiftedOnAButtonThatIsStillThere) {
  Object& screen = SpawnPads();
  game.Press({0, 0});
  // The finger leaves the button before it is lifted, so no click follows.
  game.Move({0, 400});
  game.Release();
  game.Frames(3);

  game.Press({0, 0});
  game.KeyDown(Key::P);
  game.Frame();
  // The cover appears while finger and key are both down on the button. Neither release may click,
  // and fresh taps or keys must not get through it either.
  screen.Find("Cover")->SetActive(true);
  game.Release();
  game.KeyUp(Key::P);
  game.Tap("Ok");
  game.TapKey(Key::Right);
  EXPECT_THAT(Probe::Take(), IsEmpty());

  screen.Find("Cover")->SetActive(false);
  game.Press({300, 0});
  game.Frame();
  // A pad that vanishes while held gets its "up" without waiting for the finger to be lifted.
  screen.Find("Right")->SetActive(false);
  game.Frame();
  EXPECT_THAT(Probe::Take(), ElementsAre("Right down", "Right up"));
}

// Presses 0.2 s apart, by the mouse, or by a new finger each time as a touch screen has it.
void Clicks(Driver& game, Vec2 point, int times, bool touch = false) {
  for (int click = 0; click < times; ++click) {
    const int finger = touch ? click + 1 : 0;
    game.Press(point, finger);
    game.Frame();
    game.Release(finger);
    // With the frame before the release this makes 12 frames, or 0.2 s from press to press.
    game.Frames(11);
  }
}

TEST_F(Widgets, TheClicksAfterOneThatClosedADialogReachNothingThatLayBeneathIt) {
  Object& screen = SpawnJson(game, R"({"components": {"Camera": {}}, "children": {
      "Under": {"size": [400, 400], "components": {"Probe": {}, "Button": {"onClick": "Probe.Ping"}}},
      "Dialog": {"size": [600, 600], "components": {"Probe": {}, "PointerTarget": {}}, "children": {
        "Close": {"size": [400, 400], "components": {"Button": {"onClick": "Dialog:Probe.Hide"}}}}},
      "Newer": {"active": false, "size": [400, 400], "components": {"Probe": {}, "Button": {"onClick": "Probe.Ping"}}}}})");
  Object& dialog = *screen.Find("Dialog");
  const auto reopen = [&] {
    // A second's pause lets the effect of earlier clicks run out before the dialog is shown again.
    game.Run(1);
    dialog.SetActive(true);
  };
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    reopen();
    // The first click closes the dialog, and the other two fall on Under at the same spot and must
    // be swallowed.
    Clicks(game, {}, 3, touch);
    EXPECT_THAT(Probe::Take(), IsEmpty()) << "a double or a triple click";
    // This press comes 0.6 s after the first click and is still held back, although half a second
    // is enough further down. The wait thus runs from the latest press, not from the closing.
    game.Press({}, 5);
    game.Frame();
    EXPECT_TRUE(Input::Touches().empty()) << "a held back press is no touch either";
    game.Release(5);
    game.Frame();

    game.Run(0.5);
    Clicks(game, {}, 1, touch);
    EXPECT_THAT(Probe::Take(), ElementsAre("Under ping")) << "half a second after the last";
  }

  reopen();
  Clicks(game, {}, 1);
  // Still on Under, which reaches 200 to each side, but 150 away from the closing click, so it
  // counts as a new intention.
  Clicks(game, {150, 0}, 1);
  EXPECT_THAT(Probe::Take(), ElementsAre("Under ping")) << "elsewhere";

  reopen();
  Clicks(game, {}, 1);
  // Newer was hidden when the dialog closed, so it did not lie beneath it and may take a click at
  // the same spot straight away.
  screen.Find("Newer")->SetActive(true);
  Clicks(game, {}, 1);
  EXPECT_THAT(Probe::Take(), ElementsAre("Newer ping")) << "a dialog that opened since";
  screen.Find("Newer")->SetActive(false);

  // A dialog that closes by itself, or when a click's sound has played.
  for (const double later : {0.1, 1.0}) {
    SCOPED_TRACE(later);
    reopen();
    // Without its handler the button no longer closes the dialog, which is instead hidden by hand
    // some time after the click. Hidden after 0.1 s, the next click is swallowed; after 1 s it
    // reaches Under.
    dialog.Find("Close")->Require<Button>().onClick = {};
    Clicks(game, {}, 1);
    game.Run(later);
    dialog.SetActive(false);
    Clicks(game, {}, 1);
    EXPECT_EQ(Probe::Take().size(), later < 0.5 ? 0U : 1U);
  }
}

TEST_F(Widgets, TheNewestHeldKeyOfAGroupWins) {
  SpawnPads();
  game.KeyDown(Key::A);
  game.Frame();
  // Right takes over while A is still held, so Left gets an "up". When Right is lifted, A is the
  // newest key held and Left goes down again.
  game.TapKey(Key::Right);
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Left down", "Left up", "Right down", "Right up", "Left down"));
}

TEST_F(Widgets, AListScrollsWithinItsEndsAndADragIsNoClick) {
  const Object& view =
      SpawnJson(game, R"({"size": [400, 400], "components": {"ScrollView": {"content": "List"}},
      "children": {"List": {"components": {"GridLayout": {"cell": [400, 300]}}, "children": {
        "A": {"size": [400, 300], "components": {"Probe": {}, "Button": {"onClick": "Probe.Ping"}}},
        "B": {},
        "C": {"size": [400, 300], "components": {"Probe": {}, "Button": {"onClick": "Probe.Ping"}}}}}}})");
  game.Frame();
  game.Tap("C");  // It is clipped away.
  game.Press({0, 0});
  // The three rows are 900 high in a view of 400, so a drag of 900 can scroll by 500 at most. C's
  // centre moves from -550 to -50. The press began on A, but having become a drag it must not
  // click A.
  game.Move({0, 900});
  game.Frames(2);
  game.Release();
  game.Run(1);
  EXPECT_FLOAT_EQ(view.Find("List/C")->worldPosition().y, -50);
  game.Tap("C");
  EXPECT_THAT(Probe::Take(), ElementsAre("C ping"));
}

TEST_F(Widgets, ADestroyedRowGivesUpItsPlaceInTheSameFrame) {
  const Object& list =
      SpawnJson(game, R"({"components": {"GridLayout": {}}, "children": {"A": {}, "B": {}}})");
  list.Find("A")->Destroy();
  game.Frame();
  // B moves up to the first place although A was destroyed only just before the frame.
  EXPECT_EQ(list.Find("B")->position(), Vec3());
}

TEST_F(Widgets, TextWrapsAndShrinksIntoItsBoxOrSaysThatItCant) {
  auto& text =
      SpawnJson(game, R"({"size": [400, 200], "components": {"Text": {"size": 90, "wrap": true}}})")
          .Require<Text>();
  // The samples include scripts with and without spaces between words. Each must take more than
  // one line and keep a size above 40 of the 90 asked for, so shrinking alone does not pass.
  for (const char* words :
       {"Protect the base at all costs", "Защитите базу любой ценой",
        "すべてのブロッキング障害を破壊できる", "모든 장애물을 파괴 할 수 있습니다"}) {
    text.text = words;
    EXPECT_TRUE(text.layout().fits) << words;
    EXPECT_GT(text.layout().lines.size(), 1U) << words;
    EXPECT_GT(text.layout().size, 40) << words;
    EXPECT_LE(text.Bounds().size().x, 400) << words;
  }
  // One word of 60 wide letters offers no place to wrap, and the text must report that it does not
  // fit.
  text.text = std::string(60, 'W');
  EXPECT_FALSE(text.layout().fits);
}

TEST_F(Widgets, TheViewFollowsTheWindowBetweenItsLimits) {
  const Object& screen = SpawnPads();
  // The view is at least 1440 by 2560 and grows to fit the window's shape, up to 1920 wide or 3360
  // high. The width in pixels is for a fixed height of 1920: 1440 / 3360 * 1920 = 823.
  const struct {
    Vec2 window;
    Vec2 view;
    int width;
  } cases[] = {{{540, 960}, {1440, 2560}, 1080},
               {{1920, 1080}, {1920, 2560}, 1440},
               {{360, 840}, {1440, 3360}, 823},
               {{100, 2000}, {1440, 3360}, 823}};
  for (const auto& [window, view, width] : cases) {
    game.platform().Resize(window);
    game.Frame();
    EXPECT_EQ(Screen::Width(), width);
    // Left must stay 100 units in from the lower left corner, which lies at minus half the view.
    EXPECT_LT(Distance(screen.Find("Left")->worldPosition().xy(), Vec2{100, 100} - view / 2), 0.01);
  }
}

}  // namespace
}  // namespace redoubt
