/*
 * Checks how JSON templates become objects: how variants merge with what they extend, how faults
 * are reported, how clones treat references and how animation states run. The tests add small
 * files to the platform or spawn JSON directly, then inspect the objects or the notes of their
 * probes. References are written as names or paths in the JSON and must lead to objects of the
 * same instance.
 */
#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/draw/animation_player.h"
#include "engine/widgets/button.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Templates = GameTest;

TEST_F(Templates, AVariantChangesOnlyWhatItNamesAndEachInstanceKeepsItsOwnReferences) {
  game.platform().AddFile("Prefabs/Body.json", R"({
      "position": [1, 2], "components": {"Trigger": {}, "Probe": {"number": 1, "friendObject": "Gun"}},
      "children": {"Gun": {}, "Flag": {}}})");
  const Object& root = SpawnJson(game, R"({"children": {
      "Plain": {"extends": "Body"},
      "Variant": {"extends": "Body", "components": {"Trigger": null, "Probe": {"number": 2}},
                  "children": {"Flag": null, "Gun": {"position": [5, 0]}}}}})");
  // A component or child set to null is removed, while one that is given is merged with the base.
  // Overriding number therefore keeps friendObject from Body.
  const Object& variant = *root.Find("Variant");

  EXPECT_EQ(root.name(), "Test(Clone)");
  EXPECT_EQ(root.Find("Plain")->Require<Probe>().friendObject, root.Find("Plain/Gun"));
  // The variant inherits position {1, 2} from Body and moves only its own Gun by {5, 0}, which
  // gives {6, 2}. Reaching it through friendObject shows that the reference leads to this
  // instance's Gun.
  EXPECT_EQ(variant.Require<Probe>().friendObject->worldPosition(), Vec3(6, 2));
  EXPECT_EQ(variant.Require<Probe>().number, 2);
  EXPECT_FALSE(variant.Get<Trigger>() || variant.Find("Flag"));
}

TEST_F(Templates, AFaultIsReportedOnceWithItsFileAndPlace) {
  // Each child is put in as "Kid" of Bad.json, and message is a part of the error it must cause,
  // usually the path to the faulty entry.
  const struct {
    const char* child;
    const char* message;
  } cases[] = {
      {R"({"position": [1, )", "line 1"},
      {R"({"colour": 1})", "Kid/colour: "},
      {R"({"tag": "Nobody"})", "Kid/tag: "},
      {R"({"tag": "Amy", "tag": "Boss"})", "\"tag\" is given twice"},
      {R"(7)", "Kid/"},
      {R"({"extends": "Missing"})", "Kid/extends: "},
      {R"({"extends": "Bad"})", "extends itself"},
      {R"({"components": {"Nothing": {}}})", "Kid/components.Nothing: "},
      {R"({"components": {"Probe": {"size": 1}}})", "Kid/components.Probe.size: "},
      {R"({"components": {"Probe": {"number": 1.5}}})", "Probe.number: "},
      {R"({"components": {"Probe": {"friendObject": "../.."}}})", "no object \"../..\""},
      {R"({"components": {"Image": {"sprite": "no/such"}}})", "no sprite \"no/such\""},
      {R"({"components": {"Image": {"color": "#12345g"}}})", "Image.color: "},
      {R"({"components": {"AnimationPlayer": {"states": {"A": {"next": "B"}}}}})",
       "no state \"B\""},
      {R"({"components": {"InputField": {"label": "."}}})", "InputField.label: "},
      {R"({"components": {"Probe": {}, "Button": {"onClick": "Probe.Pong"}}})", "no handler Pong"},
      {R"({"components": {"Probe": {"friendObject": "X"}},
           "children": {"A": {"children": {"X": {}}}, "B": {"children": {"X": {}}}}})",
       "several"},
  };
  for (const auto& [child, message] : cases) {
    // Each case needs a fresh game, since a fault that was reported once under this name is not
    // reported again.
    game.Boot();
    game.platform().AddFile("Prefabs/Bad.json", Concat(R"({"children": {"Kid": )", child, "}}"));
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bad"), nullptr);
    // The second load must also give null, but without another error: ElementsAre below accepts
    // exactly one.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bad"), nullptr);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Prefabs/Bad.json"), HasSubstr(message))));
  }
}

TEST_F(Templates, ACloneLeadsItsReferencesIntoItselfAndLeavesOutsideOnesAlone) {
  const Object& root = SpawnJson(game, R"({"components": {"Probe": {}}, "children": {"Row": {
      "components": {"Probe": {"friendObject": "Icon"}, "Button": {"onClick": ["Probe.Down", "..:Probe.Up"]}},
      "children": {"Icon": {}}}}})");
  // Changed after spawning, so the clone must copy the live value and not the template's.
  root.Find("Row")->Require<Probe>().number = 9;
  // The copy gets no parent, so "..:Probe.Up" could not be resolved from its new place. It has to
  // keep pointing at the original's parent, while "Icon" and "Probe.Down" move to the copy's own.
  const Object& copy = Clone(*root.Find("Row"), nullptr);

  EXPECT_EQ(copy.Require<Probe>().number, 9);
  EXPECT_EQ(copy.Require<Probe>().friendObject, copy.Find("Icon"));
  copy.Require<Button>().onClick.Fire();
  EXPECT_THAT(Probe::Take(), ElementsAre("Row(Clone) down", "Test(Clone) up"));
}

TEST_F(Templates, AnAnimationTweensEndsMovesOnAndStartsAnewWhenShownAgain) {
  Object& root =
      SpawnJson(game, R"({"name": "A", "children": {"Lid": {}}, "components": {"Probe": {},
      "AnimationPlayer": {"initial": "Open", "states": {
        "Open": {"duration": 1, "onEnd": "Probe.Up", "next": "Idle",
                 "tracks": [{"target": "Lid", "property": "y", "keys": [[0, 0], [1, 60]]}]},
        "Idle": {"duration": 0.5, "loop": true, "onEnd": "Probe.Ping"}}}}})");
  game.Run(0.5);
  // Halfway through a one-second track from 0 to 60.
  EXPECT_NEAR(root.Find("Lid")->position().y, 30, 0.01);
  root.Require<AnimationPlayer>().speed = 0;
  game.Run(2);
  EXPECT_THAT(Probe::Take(), IsEmpty());

  root.Require<AnimationPlayer>().speed = 2;
  // At double speed this is 1.5 s of animation: 0.5 s completes Open with "up", and the remaining
  // 1 s holds two rounds of the 0.5 s Idle loop, hence two pings.
  game.Run(0.75);
  // Idle has no track for the lid, which keeps the last value that Open gave it.
  EXPECT_EQ(root.Find("Lid")->position().y, 60);
  EXPECT_THAT(Probe::Take(), ElementsAre("A(Clone) up", "A(Clone) ping", "A(Clone) ping"));

  root.SetActive(false);
  root.SetActive(true);
  // Showing the object again returns to the initial state and applies its first key at once,
  // before any frame runs.
  EXPECT_EQ(root.Find("Lid")->position().y, 0);
}

}  // namespace
}  // namespace redoubt
