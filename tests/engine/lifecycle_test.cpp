/*
 * Pins the order in which hooks, steps, routines and delayed calls run, and what becomes of them
 * when an object is switched off, destroyed or left behind by a scene change. Probes note each
 * call, and a test runs frames and compares the notes. A frame lasts 1/60 s unless a test passes
 * another length, so waits can be counted in frames. Later tests cover how frame lengths turn into
 * steps and game time, and how a change of parent keeps an object's place.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifecycle = GameTest;

// The note is taken by value because a coroutine keeps its parameters while it waits, and a
// reference to a temporary would dangle by then. The probe is only referred to and has to outlive
// the wait.
Routine NoteAfter(Probe& probe, Wait wait, std::string note) {
  co_await wait;
  probe.Note(note);
}

TEST_F(Lifecycle, HooksRunInOrderAndCreationOnlyOnce) {
  Object& child = *SpawnJson(game, R"({"children": {"A": {"active": false,
      "components": {"Probe": {"number": 7, "notesLife": true}}}}})")
                       .Find("A");
  // An object that starts inactive gets no hook at all, not even its creation, until it is first
  // switched on.
  EXPECT_THAT(Probe::Take(), IsEmpty());

  child.SetActive(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("A create 7", "A enable"));
  game.Frame();
  // Switching the parent off and on reaches the child as disable and enable, but "create" and
  // "first" must not come again.
  child.parent()->SetActive(false);
  game.Frame();
  child.parent()->SetActive(true);
  game.Frame();
  EXPECT_THAT(Probe::Take(), ElementsAre("A first", "A frame", "A disable", "A enable", "A frame"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
  Probe& probe = Probe::Make("A");
  probe.onStep = [&] { probe.Note("step"); };
  probe.onFrame = [&] { probe.Note("frame"); };
  Probe::Make("B").SetEnabled(false);
  // These three are registered in the reverse of the order expected below, so the order can only
  // come from the frame's phases. A call after 0 seconds still runs within the same frame.
  probe.Start(NoteAfter(probe, EndOfFrame(), "end"));
  probe.Start(NoteAfter(probe, NextFrame(), "routine"));
  probe.CallAfter("Ping", 0);
  game.Frame();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("A step", "A enter B", "A frame", "A ping", "A routine", "A end"));
}

TEST_F(Lifecycle, AHandlerMayDestroyItselfAndOthers) {
  Probe& first = Probe::Make("A");
  const Ref<Probe> own = &first;
  const Ref<Probe> child = &Probe::Make("B", {500, 0}, &first.object());
  const Ref<Probe> later = &Probe::Make("C", {1000, 0});
  later->onFrame = [&] { ADD_FAILURE() << "a destroyed object had a frame"; };
  later->CallAfter("Ping", 0);
  // The handler goes on using its captures after destroying its own object, so they have to last
  // until it returns. C comes later in the frame and must get neither its frame nor its pending
  // call.
  first.onFrame = [&] {
    child->object().Destroy();
    first.object().Destroy();
    later->object().Destroy();
    // Switching a destroyed object on must not bring it back.
    first.object().SetActive(true);
  };
  game.Frame();
  EXPECT_FALSE(own || child || later);
  Probe::Make("D");  // Takes over their memory, but not the references.
  EXPECT_FALSE(own || child || later);
  EXPECT_THAT(Probe::Take(), IsEmpty());
}

Routine SwitchOffMidway(Probe& probe, bool and_on_again) {
  co_await NoteAfter(probe, Seconds(0.5), "inner");
  probe.object().SetActive(false);
  // Even when the object is on again at once, the switch-off ends the routine at its next wait, so
  // "too far" is never noted.
  probe.object().SetActive(and_on_again);
  co_await NextFrame();
  probe.Note("too far");
}

TEST_F(Lifecycle, AnObjectThatADisableHookBringsBackStartsWhollyAnew) {
  Probe& parent = Probe::Make("A");
  Probe::Make("B", {}, &parent.object()).notesLife = true;
  // The parent comes back while its own deactivation is still under way. The child must
  // nevertheless get its full disable before the enable, not skip both.
  parent.onDisable = [&] { parent.object().SetActive(true); };
  parent.object().SetActive(false);
  // If the hook stayed, any later disable would switch the parent on again.
  parent.onDisable = nullptr;
  EXPECT_THAT(Probe::Take(), ElementsAre("B disable", "B enable"));
}

TEST_F(Lifecycle, ARoutineEndsWhenItSwitchesItsOwnObjectOff) {
  for (const bool and_on_again : {false, true}) {
    Probe& probe = Probe::Make("A");
    probe.Start(SwitchOffMidway(probe, and_on_again));
    probe.Start(NoteAfter(probe, Seconds(0.6), "sibling"));
    // 29 frames are 0.483 s, just short of the 0.5 s wait, and the 30th completes it. The sibling
    // would be due at 0.6 s, but the switch-off at 0.5 s ends it as well.
    game.Frames(29);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    game.Frame();
    EXPECT_THAT(Probe::Take(), ElementsAre("A inner"));
    game.Run(1);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    probe.object().Destroy();
  }
}

Routine DestroyMidway(Probe& probe) {
  co_await NextFrame();
  probe.object().Destroy();
  // The routine runs on to this wait after destroying its object, and is dropped here instead of
  // being resumed.
  co_await EndOfFrame();
  ADD_FAILURE() << "the routine outlived its object";
}

TEST_F(Lifecycle, ARoutineMayDestroyItsOwnObject) {
  const Ref<Probe> probe = &Probe::Make("A");
  probe->Start(DestroyMidway(*probe));
  game.Frames(3);
  EXPECT_FALSE(probe);
}

TEST_F(Lifecycle, DelayedCallsOutliveDeactivationAndCanBeCancelled) {
  Probe& probe = Probe::Make("A");
  // The first ping comes after 0.5 s and the next ones 1 s apart, so two seconds hold pings at 0.5
  // and 1.5 with "up" at 1 between them. Cancelling goes by name and spares the other call due at
  // the same moment.
  probe.CallRepeating("Ping", 0.5, 1);
  probe.CallAfter("Down", 1);
  probe.CallAfter("Up", 1);
  probe.CancelCalls("Down");
  probe.object().SetActive(false);
  game.Run(2);
  EXPECT_THAT(Probe::Take(), ElementsAre("A ping", "A up", "A ping"));
}

TEST_F(Lifecycle, StoppedTimeRunsFramesButNoSteps) {
  Probe& probe = Probe::Make("A");
  int frames = 0;
  probe.onStep = [] { ADD_FAILURE() << "a step ran"; };
  probe.onFrame = [&] {
    ++frames;
    EXPECT_EQ(Time::Delta(), 0);
  };
  probe.Start(NoteAfter(probe, Seconds(0.1), "timed"));
  probe.Start(NoteAfter(probe, NextFrame(), "next"));

  // Time is stopped in two ways, by a scale of 0 and by a minimised window. Each second still
  // gives 60 frames and counts as real time, hence 120 frames and 2 s. A wait for the next frame
  // ends, while one measured in seconds does not.
  Time::SetScale(0);
  game.Run(1);
  Time::SetScale(1);
  game.platform().SetMinimised(true);
  game.Run(1);
  EXPECT_EQ(frames, 120);
  EXPECT_NEAR(Time::Real(), 2, 1e-6);
  EXPECT_THAT(Probe::Take(), ElementsAre("A next"));
}

// The frames of a 60 Hz screen, as a loop that the screen holds back sees them.
TEST_F(Lifecycle, JitteryFramesGetOneStepEachAndALongOneIsCapped) {
  int steps = 0;
  Probe::Make("A").onStep = [&] { ++steps; };
  for (int frame = 1; frame <= 100; ++frame) {
    // Two frames of 0.0161 s and one of 0.0178 s add up to 0.05 s, exactly three steps. A plain
    // accumulator would give no step for the first frame, being shorter than 1/60 s.
    game.Frame(frame % 3 == 0 ? 0.0178 : 0.0161);
    ASSERT_EQ(steps, frame);
  }
  // Five seconds would be 300 steps, but one frame yields at most 6, or 0.1 s. The 144 short
  // frames after it last one second and add 60.
  game.Frame(5);
  EXPECT_EQ(steps, 106);
  for (int frame = 0; frame < 144; ++frame) game.Frame(1.0 / 144);
  EXPECT_EQ(steps, 166);
}

// Game time keeps to the wall clock whatever the screen does, within the range of one frame. Among
// these: a loop that runs 2 % faster than a screen that doesn't hold it back after all, and a
// screen a little slower than 60 Hz.
TEST_F(Lifecycle, AFrameRateNearSixtyKeepsTheGamesSpeed) {
  // Measured once before all rates, so that drift from one rate would show in the next. A clock
  // that counted 1/60 s for every frame would fall 0.9 s behind in 600 frames at 55 Hz.
  const double behind = Time::Real() - Time::Game();
  for (const double rate : {55.0, 58.8, 59.94, 60.0, 60.0 * 1.02, 66.0}) {
    for (int frame = 0; frame < 600; ++frame) game.Frame(1.0 / rate);
    EXPECT_NEAR(Time::Real() - Time::Game(), behind, 0.1 / 60 + 1e-9) << rate;
  }
}

TEST_F(Lifecycle, ASceneWaitsUntilItIsAllowedInAndSparesWhatIsKept) {
  game.platform().AddFile("Scenes/Next.json", R"({"name": "Canvas"})");
  const Ref<Probe> dropped = &Probe::Make("A");
  // The kept probe is a child of one that is dropped, so keeping it must also save it from its
  // parent's end.
  const Ref<Probe> kept = &Probe::Make("B", {}, &dropped->object());
  kept->object().KeepAcrossScenes();

  const auto load = Scenes::Preload("Next");
  // However long it waits, a loaded scene stays at kReady and the old one remains until activation
  // is allowed.
  game.Run(1);
  EXPECT_EQ(load->progress(), SceneLoad::kReady);
  EXPECT_TRUE(dropped);

  load->AllowActivation();
  game.Frame();
  EXPECT_TRUE(load->done());
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(Object::FindInScene("Canvas") && kept && !dropped);
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceInTheWorld) {
  Object& parent = Object::Create("Parent");
  parent.SetPosition({100, 0});
  parent.SetRotation({0, 180, 90});
  parent.SetScale({2, 2, 1});
  Object& child = Object::Create("Child");
  child.SetPosition({30, 40});
  child.SetAngle(30);
  // A point off the centre is compared, because the position alone would not show a wrong angle,
  // scale or mirroring.
  const Vec2 corner = child.toWorld().Apply(Vec3(10, 20)).xy();

  child.SetParent(&parent);
  EXPECT_LT(Distance(child.toWorld().Apply(Vec3(10, 20)).xy(), corner), 1e-3);
  EXPECT_TRUE(parent.IsTurned());
  EXPECT_FALSE(child.IsTurned());
}

}  // namespace
}  // namespace redoubt
