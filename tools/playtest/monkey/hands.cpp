/*
 * Turns dice rolls into touches, drags, keys, typing and wheel turns, at a pace set by a changing
 * mood and by whether the battlefield is open. Act does one frame's worth, and fingers_ and
 * held_keys_ remember what is still down between frames. Whatever presses for longer than a moment
 * must record it there, since LetGo lifts only what they hold. ReachableControls supplies the
 * targets for jabs.
 */
#include "playtest/monkey/hands.h"

#include "engine/engine.h"
#include "engine/host/viewport.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_input.h"
#include "platform/headless_platform.h"
#include "playtest/driver.h"
#include "playtest/monkey/dice.h"
#include "playtest/monkey/situation.h"

namespace redoubt {
namespace {

// Outside the range 0 to kFingers - 1, so a jab never lifts a finger that is being dragged.
constexpr int kJabbingFinger = 7;
constexpr Key kBattleKeys[] = {Key::Up, Key::Down, Key::Left,  Key::Right, Key::W,     Key::A,
                               Key::S,  Key::D,    Key::Space, Key::Space, Key::Space, Key::E};
// No minus sign: a developer who asks for a debt gets one.
constexpr const char* kTyped[] = {"1",   "0",           "5", "50", "100",
                                  "103", "99999999999", "x", " ",  "坦克"};

}  // namespace

std::vector<Object*> ReachableControls() {
  std::vector<Object*> controls = Driver::ShownObjects();
  // Points are measured from the middle of the view, so half its size is the furthest that a
  // control's point may lie.
  const Vec2 corner = Viewport(Engine::platform().WindowPixels()).size / 2;
  std::erase_if(controls, [corner](const Object* object) {
    if (object->size() == Vec2() || !(object->Get<Button>() || object->Get<InputField>())) {
      return true;
    }
    const Vec2 point = Driver::PointOf(*object);
    // The hit test drops a control that lies under something else, as the target there is then
    // another object.
    return std::abs(point.x) > corner.x || std::abs(point.y) > corner.y ||
           WidgetInput::TargetAt(object->worldPosition().xy()) != object;
  });
  return controls;
}

void Hands::Act(double seconds) {
  // A frenzy lasts about 1.5 seconds before the next roll, other moods about 20. The roll may give
  // the same mood again.
  if (dice_.Every(mood_ == Mood::Frenzied ? 1.5 : 20, seconds)) {
    mood_ =
        dice_.Pick({Mood::Absorbed, Mood::Absorbed, Mood::Restless, Mood::Frenzied, Mood::Away});
  }
  // Nothing is released here, so keys and fingers that are down stay down while the player is
  // away.
  if (mood_ == Mood::Away) return;
  const bool on_field = IsInBattle() && !IsPanelUp();
  // An absorbed player skips both branches on the field, but off it jabs as a restless one does,
  // or no menu would be left.
  if (mood_ == Mood::Frenzied) {
    if (dice_.Every(0.08, seconds)) JabAtControls();
    if (dice_.Every(0.2, seconds)) FlipKey(dice_.Pick({Key::P, Key::P, Key::Back}));
  } else if (mood_ == Mood::Restless || !on_field) {
    if (dice_.Every(on_field ? 4 : 0.5, seconds)) JabAtControls();
    if (dice_.Every(5, seconds)) FlipKey(Key::P);
  }
  if (dice_.Every(on_field ? 0.2 : 1, seconds)) FlipKey(dice_.Pick(kBattleKeys));
  if (dice_.Every(on_field ? 0.2 : 0.5, seconds)) MoveFinger(dice_.Range(0, kFingers));
  if (dice_.Every(10, seconds)) {
    const Key key = dice_.Pick({Key::Back, Key::Back, Key::Backspace, Key::Enter});
    // Down and up come in the same frame, so the key has no place in held_keys_.
    game_.KeyDown(key);
    game_.KeyUp(key);
  }
  if (dice_.Every(1, seconds)) game_.Type(dice_.Pick(kTyped));
  if (dice_.Every(3, seconds)) {
    game_.platform().Inject({.kind = InputEvent::Kind::Wheel,
                             .point = game_.platform().WindowPixels() / 2,
                             .wheel = dice_.Between(-10, 10)});
  }
}

void Hands::LetGo() {
  for (int finger = 0; finger < kFingers; ++finger) {
    // The exchange empties the slot and tells whether the finger was down, so only pressed ones
    // are released.
    if (std::exchange(fingers_[finger], std::nullopt)) game_.Release(finger);
  }
  for (const Key key : std::exchange(held_keys_, {})) game_.KeyUp(key);
}

void Hands::Jab(Vec2 point) {
  game_.Press(point, kJabbingFinger);
  game_.Release(kJabbingFinger);
}

void Hands::JabAtControls() {
  const std::vector<Object*> controls = ReachableControls();
  if (controls.empty()) return;
  if (!dice_.OneIn(4)) return Jab(Driver::PointOf(*dice_.Pick(controls)));

  // Two at once: both are pressed before either acts, and the second may be held on for a while.
  const Vec2 held = Driver::PointOf(*dice_.Pick(controls));
  // Finger 0 may still be down from an earlier drag, and must be lifted before it is pressed
  // elsewhere.
  if (fingers_[0]) game_.Release(0);
  game_.Press(held, 0);
  // Recorded so that, if it is held on, MoveFinger or LetGo can lift it later.
  fingers_[0] = held;
  Jab(Driver::PointOf(*dice_.Pick(controls)));
  if (dice_.OneIn(2)) {
    game_.Release(0);
    fingers_[0].reset();
  }
}

void Hands::MoveFinger(int finger) {
  // A lifted finger is put down somewhere; one that is down is dragged or lifted with equal
  // chance. Drags are not clamped, so a finger can wander out of view.
  std::optional<Vec2>& point = fingers_[finger];
  if (!point) {
    point = AnyPoint();
    game_.Press(*point, finger);
  } else if (dice_.OneIn(2)) {
    *point += Vec2{dice_.Between(-400, 400), dice_.Between(-400, 400)};
    game_.Move(*point, finger);
  } else {
    point.reset();
    game_.Release(finger);
  }
}

void Hands::FlipKey(Key key) {
  // The insertion succeeds only if the key was up, so each call switches between down and up.
  if (held_keys_.insert(key).second) return game_.KeyDown(key);
  held_keys_.erase(key);
  game_.KeyUp(key);
}

// Also a little outside the view.
Vec2 Hands::AnyPoint() {
  // Half the size would end at the edge. For a view 1000 wide the reach is 550 either way, 50
  // beyond the edge at 500.
  const Vec2 reach = Viewport(game_.platform().WindowPixels()).size * 0.55F;
  return {dice_.Between(-reach.x, reach.x), dice_.Between(-reach.y, reach.y)};
}

}  // namespace redoubt
