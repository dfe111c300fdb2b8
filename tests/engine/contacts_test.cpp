/*
 * Checks when triggers report that they begin and cease to touch. Probes write a note for what
 * they hear, such as "A enter B", and a test moves or switches objects, runs frames and compares
 * the notes that Probe::Take hands over and clears. The distances used rest on a probe's trigger
 * being a square of 100 units, so two unturned ones side by side touch up to 100 apart. The last
 * test replaces hand-made cases by random ones and compares the reported contacts with a test of
 * every pair.
 */
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "engine/contact/contacts.h"
#include "engine/system/random.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ContactRules = GameTest;

TEST_F(ContactRules, StillTriggersMeetOnceAndPartWhenOneLeaves) {
  Probe& parent = Probe::Make("A");
  Probe& child = Probe::Make("B", {90, 0}, &parent.object());
  game.Frames(5);
  // Moving the parent carries the child along, so the pair stays in touch and must not report a
  // second enter.
  parent.object().SetPosition({3000, 3000});
  game.Frames(5);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("A enter B", "B enter A"));

  // Only the trigger shifts, not its object: the centres are now 90 + 11 = 101 apart, one more
  // than the two half widths reach.
  child.Require<Trigger>().offset = {11, 0};
  game.Frames(5);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("A exit B", "B exit A"));
}

TEST_F(ContactRules, BothHearTheEnterBeforeAnyExitWhoeverLeaves) {
  for (const bool destroy : {false, true}) {
    for (const char* name : {"A", "B"}) {
      Probe& probe = Probe::Make(name);
      // Each probe removes itself in its own enter handler, so whichever is told first is already
      // gone when the other's turn comes. The other must still hear its enter before the exits
      // follow.
      probe.onEnter = [&probe, destroy](Trigger&) {
        destroy ? probe.object().Destroy() : probe.object().SetActive(false);
      };
    }
    game.Frame();
    const Probe::Notes notes = Probe::Take();
    // This must stop the test, as taking the first or last two of fewer than two notes is
    // undefined.
    ASSERT_EQ(notes.size(), 4U);
    EXPECT_THAT(std::span(notes).first(2), UnorderedElementsAre("A enter B", "B enter A"));
    EXPECT_THAT(std::span(notes).last(2), UnorderedElementsAre("A exit B", "B exit A"));
  }
}

TEST_F(ContactRules, AnExitComesAsSoonAsTheHandlerThatCausedItHasReturned) {
  Probe& first = Probe::Make("A");
  Probe& second = Probe::Make("B");
  Probe& later = Probe::Make("C", {500, 0});
  game.Frame();
  Probe::Take();

  // B goes off in the middle of A's handler. The exits have to wait for "returns", yet come before
  // C's handler in the same frame.
  first.onFrame = [&] {
    second.object().SetActive(false);
    first.Note("returns");
  };
  later.onFrame = [&] { later.Note("runs"); };
  game.Frame();
  EXPECT_THAT(Probe::Take(), ElementsAre("A returns", "B exit A", "A exit B", "C runs"));
}

TEST_F(ContactRules, AnObjectReusedWithinAStepStartsAfresh) {
  // A disabled probe takes no notes, but its trigger still touches, so only the shot's side shows
  // up below.
  Probe::Make("Wall", {-60, 0}).SetEnabled(false);
  Probe::Make("Wall", {60, 0}).SetEnabled(false);
  Probe::Make("Far", {1000, 0}).SetEnabled(false);
  Probe& shot = Probe::Make("Shot");
  // The shot overlaps both walls, at -60 and at 60, in the same step. Going off and on in the
  // first enter must cancel the second wall's pending one, which is why only one "enter Wall" is
  // expected.
  shot.onEnter = [&](Trigger& other) {
    if (other.object().name() != "Wall") return;
    shot.object().SetActive(false);
    shot.object().SetActive(true);
    shot.object().SetPosition({1000, 0});
  };
  game.Frames(3);
  EXPECT_THAT(Probe::Take(), ElementsAre("Shot enter Wall", "Shot exit Wall", "Shot enter Far"));

  // Off and on between two frames ends the contact and begins it anew, although nothing has moved.
  shot.object().SetActive(false);
  shot.object().SetActive(true);
  game.Frame();
  EXPECT_THAT(Probe::Take(), ElementsAre("Shot exit Far", "Shot enter Far"));
}

TEST_F(ContactRules, TheUpcomingContactsAreThoseThatTheNextStepBegins) {
  Probe& wall = Probe::Make("Wall");
  Probe::Make("Old", {90, 0});
  Probe& ball = Probe::Make("Ball", {300, 0});
  game.Frame();
  Probe::Take();
  const Trigger& own = wall.Require<Trigger>();
  // Old overlaps the wall at 90, but that contact has already begun, so it is not upcoming.
  EXPECT_THAT(Contacts::Get().Upcoming(own), IsEmpty());

  // At 95 the ball overlaps the wall, and it must be listed before a step has reported it.
  ball.object().SetPosition({-95, 0});
  ASSERT_THAT(Contacts::Get().Upcoming(own), ElementsAre(&ball.Require<Trigger>()));
  game.Frame();
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Wall enter Ball", "Ball enter Wall"));
  EXPECT_THAT(Contacts::Get().Upcoming(own), IsEmpty());
}

TEST_F(ContactRules, ATurnedBeamTouchesOnlyWhatLiesAlongIt) {
  Probe& beam = Probe::Make("Beam");
  beam.Require<Trigger>().size = {20, 8000};
  // Shifting the centre by half the length makes the beam start at its object and run one way
  // only. Turned by 45 degrees it passes through {2000, -2000}, while Behind lies on the same line
  // but before its start.
  beam.Require<Trigger>().offset = {0, -4000};
  beam.object().SetAngle(45);
  Probe::Make("On", {2000, -2000}).SetEnabled(false);
  Probe& beside = Probe::Make("Beside", {2000, -1800});
  Probe::Make("Behind", {-300, 300});
  game.Frame();
  EXPECT_THAT(Probe::Take(), ElementsAre("Beam enter On"));
  // Beside's centre is 200 / √2 = 141.4 from the beam's axis. Less the beam's half width of 10 and
  // the square's half diagonal of 70.7, that leaves 60.7.
  EXPECT_NEAR(beam.Require<Trigger>().DistanceTo(beside.Require<Trigger>()), 60.7, 0.1);
}

TEST_F(ContactRules, TheBroadPhaseAgreesWithTestingEveryPair) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 40; ++i) probes.push_back(&Probe::Make(Concat(i)));
  std::set<std::string> touching;
  for (int round = 0; round < 100; ++round) {
    // Ten draws a round leave most probes where they were, so contacts that last over several
    // rounds are tested as well.
    for (int i = 0; i < 10; ++i) {
      Object& object = probes[Random::Range(0, 40)]->object();
      object.SetPosition({Random::Between(-900, 900), Random::Between(-900, 900)});
      object.SetAngle(Random::Between(0, 360));
      object.SetScale({Random::Between(0.2F, 9), 1, 1});
      object.SetActive(Random::Range(0, 5) > 0);
    }
    game.Frame();
    for (std::string note : Probe::Take()) {
      const size_t exit = note.find("exit");
      // An enter must be new, and an exit must cancel an earlier enter: "3 exit 7" is rewritten to
      // "3 enter 7" and has to be in the set. A repeated or missing note therefore fails at once.
      ASSERT_TRUE(exit == std::string::npos ? touching.insert(note).second
                                            : touching.erase(note.replace(exit, 4, "enter")) == 1);
    }
    std::set<std::string> expected;
    for (const Probe* a : probes) {
      for (const Probe* b : probes) {
        // Both orders of a pair are added, because each side takes its own note. A distance of
        // exactly 0 counts as touching.
        if (a != b && a->running() && b->running() &&
            a->Require<Trigger>().DistanceTo(b->Require<Trigger>()) <= 0) {
          expected.insert(a->object().name() + " enter " + b->object().name());
        }
      }
    }
    ASSERT_EQ(touching, expected);
  }
  // Guards against a run in which the two sets agree only because nothing touches.
  EXPECT_THAT(touching, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace redoubt
