/*
 * Finds the widget under a point and turns fingers, keys and the wheel into calls of its pointer
 * hooks. A finger stays tied to the widget it landed on, unless a scroll view takes it over or the
 * widget vanishes, and the release goes to whoever holds it then. Keys are kept in the order they
 * were pressed, and SettleKeys works out from that list which of them press. Both searches walk
 * the scene tree backwards, so later siblings win over earlier ones and children over their
 * parents.
 */
#include "engine/widgets/widget_input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "engine/widgets/key_binding.h"
#include "engine/widgets/scroll_view.h"

namespace redoubt {
namespace {

constexpr float kDragToScroll = 30;
constexpr float kScrollPerNotch = 220;

bool Covers(const Object& object, Vec2 point) {
  const Basis& axes = object.toWorld().basis;
  // Checked before the point is taken into the object's frame, which an axis scaled to zero would
  // make impossible.
  const bool has_area = object.size() != Vec2() && axes.x != Vec3() && axes.y != Vec3();
  return has_area && object.box().Contains(object.toWorld().Unapply(point));
}

Object* TargetBelow(Object& object, Vec2 point) {
  if (!object.activeInScene()) return nullptr;
  const bool covers = Covers(object, point);
  // A scroll view clips what is below it, so content outside its box can't be hit. For other
  // objects the children are searched even when the point misses the parent.
  if (!covers && object.size() != Vec2() && object.Get<ScrollView>()) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (Object* target = TargetBelow(**child, point)) return target;
  }
  const auto* target = covers ? object.Get<PointerTarget>() : nullptr;
  // A target that isn't running gives null, and the search goes on to what lies beneath it.
  return target != nullptr && target->running() ? &object : nullptr;
}

// A button that is switched off for now counts too.
void AddTargets(Object& object, std::vector<Object*>& targets) {
  if (!object.activeInScene()) return;
  if (object.Get<PointerTarget>() != nullptr) targets.push_back(&object);
  for (Object* child : object.children()) AddTargets(*child, targets);
}

template <class Argument>
void Tell(const Object* object, void (PointerTarget::*hook)(Argument), Argument argument) {
  if (object == nullptr) return;
  // Goes by index and asks for the size again at each step, because a hook may change the list of
  // components.
  for (size_t i = 0; i < object->components().size(); ++i) {
    auto* target = dynamic_cast<PointerTarget*>(object->components()[i].get());
    if (target != nullptr && target->enabled()) (target->*hook)(argument);
  }
}

bool IsUncovered(const Object& object) {
  // The object itself must be the hit at its middle, so a pointer target among its own children
  // covers it too.
  return object.size() == Vec2() || WidgetInput::TargetAt(object.worldPosition().xy()) == &object;
}

// The last binding of a key, in tree order, that a finger could reach as well.
KeyBinding* BindingBelow(Object& object, Key key) {
  if (!object.activeInScene()) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (KeyBinding* binding = BindingBelow(**child, key)) return binding;
  }
  auto* binding = object.Get<KeyBinding>();
  if (binding == nullptr || !binding->running() || std::ranges::count(binding->keys, key) == 0) {
    return nullptr;
  }
  return IsUncovered(object) ? binding : nullptr;
}

}  // namespace

Object* WidgetInput::TargetAt(Vec2 point) { return TargetBelow(World::Get().sceneRoot(), point); }

std::vector<Object*> WidgetInput::Targets() {
  std::vector<Object*> targets;
  AddTargets(World::Get().sceneRoot(), targets);
  return targets;
}

void WidgetInput::Scroll(Vec2 point, float notches) {
  const Object* target = TargetAt(point);
  // The wheel works over a button as well, since the view is looked for upwards from the target.
  if (auto* view = target != nullptr ? target->GetAbove<ScrollView>() : nullptr) {
    // A notch of -1 scrolls by +220, which raises the content.
    view->ScrollBy(-notches * kScrollPerNotch);
  }
}

void WidgetInput::FingerDown(int finger, Vec2 point) {
  Object* target = TargetAt(point);
  if (target == nullptr) return;
  fingers_.push_back({finger, target, point});
  Tell(target, &PointerTarget::OnPress, point);
}

void WidgetInput::FingerMove(int finger, Vec2 point) {
  const auto hold = std::ranges::find(fingers_, finger, &FingerHold::finger);
  // The target is empty once its widget has vanished; the finger then moves without effect until
  // it is lifted.
  if (hold == fingers_.end() || !hold->target) return;

  const auto* view = hold->target->GetAbove<ScrollView>();
  // When the hit target is the view's own object there is nothing to take over, and this also
  // keeps the handover from being repeated.
  if (view != nullptr && &view->object() != hold->target &&
      std::abs(point.y - hold->start.y) > kDragToScroll) {
    // The old target gets a release without a click. The view is then pressed at the starting
    // point, so the drag told below makes up the whole distance: from 100 to 135, it scrolls by 35
    // at once.
    Tell(std::exchange(hold->target, &view->object()), &PointerTarget::OnRelease, false);
    Tell(hold->target, &PointerTarget::OnPress, hold->start);
  }
  // Being over another widget that lies on top of the target counts as outside, even within the
  // target's box.
  const bool inside = TargetAt(point) == hold->target;
  if (std::exchange(hold->inside, inside) != inside) {
    Tell(hold->target, &PointerTarget::OnCross, inside);
  }
  Tell(hold->target, &PointerTarget::OnDrag, point);
}

void WidgetInput::FingerUp(int finger) {
  const auto hold = std::ranges::find(fingers_, finger, &FingerHold::finger);
  if (hold == fingers_.end()) return;
  Tell(hold->target, &PointerTarget::OnRelease, hold->inside);
  fingers_.erase(hold);
}

void WidgetInput::KeyDown(Key key) {
  // A key that is already held is ignored, so repeated key-down events press nothing again.
  if (std::ranges::count(keys_, key, &KeyHold::key) > 0) return;
  if (KeyBinding* binding = BindingBelow(World::Get().sceneRoot(), key)) {
    // Added at the end: SettleKeys takes a later place in the list to mean a newer key.
    keys_.push_back({key, binding});
    SettleKeys();
  }
}

void WidgetInput::KeyUp(Key key) {
  const auto hold = std::ranges::find(keys_, key, &KeyHold::key);
  if (hold == keys_.end()) return;
  if (hold->pressing && hold->binding) {
    const Object& object = hold->binding->object();
    // A click needs the binding to be still running and uncovered, so a dialog that opened over
    // the widget while the key was down prevents it.
    Tell(&object, &PointerTarget::OnRelease, hold->binding->running() && IsUncovered(object));
  }
  keys_.erase(hold);
  // With the key gone, an older held key of its group may press again.
  SettleKeys();
}

// Makes exactly those held keys press that should: first all the releases, then the presses.
void WidgetInput::SettleKeys() {
  // Done first, because the steps below follow the binding of each remaining key.
  std::erase_if(keys_, [](const KeyHold& hold) { return !hold.binding; });
  // Say Left and then Right are held in one group: Left is released as Right presses, and lifting
  // Right makes Left press anew. Keys with an empty group don't displace each other.
  const auto should_press = [this](auto hold) {
    const std::string& group = hold->binding->group;
    return hold->binding->running() && std::none_of(hold + 1, keys_.end(), [&](const auto& newer) {
             return !group.empty() && newer.binding->group == group;
           });
  };
  for (auto hold = keys_.begin(); hold != keys_.end(); ++hold) {
    // The flag changes together with the call, so a key that is already in the right state is told
    // nothing.
    if (!should_press(hold) && std::exchange(hold->pressing, false)) {
      Tell(&hold->binding->object(), &PointerTarget::OnRelease, false);
    }
  }
  for (auto hold = keys_.begin(); hold != keys_.end(); ++hold) {
    if (should_press(hold) && !std::exchange(hold->pressing, true)) {
      const Object& object = hold->binding->object();
      Tell(&object, &PointerTarget::OnPress, object.worldPosition().xy());
    }
  }
}

void WidgetInput::ReleaseVanished() {
  for (FingerHold& hold : fingers_) {
    if (hold.target && !hold.target->activeInScene()) {
      // The hold is emptied but stays in the list, so that the later FingerUp still finds and
      // removes it, with no second release.
      Tell(std::exchange(hold.target, nullptr), &PointerTarget::OnRelease, false);
    }
  }
  // Releases the keys whose bindings have stopped running.
  SettleKeys();
}

void WidgetInput::ReleaseAll() {
  // The list is emptied before the hooks run, so a handler finds no finger held. The release is
  // told as no click, so buttons return to rest without firing.
  for (const FingerHold& hold : std::exchange(fingers_, {})) {
    Tell(hold.target, &PointerTarget::OnRelease, false);
  }
  for (const KeyHold& hold : std::exchange(keys_, {})) {
    if (hold.pressing && hold.binding)
      Tell(&hold.binding->object(), &PointerTarget::OnRelease, false);
  }
}

}  // namespace redoubt
