/*
 * Remembers the latest admitted press with the widgets present at it, and raises a shield at its
 * spot once the pressed widget is gone. Admits first brings that state up to date, then tests a
 * new press against the shield. A shield exists only while there is a latest press, which WasThere
 * relies on.
 */
#include "engine/widgets/double_click_guard.h"

#include <algorithm>

namespace redoubt {
namespace {

Object& TopOf(Object& object) {
  Object* top = &object;
  while (top->parent() != nullptr) top = top->parent();
  return *top;
}

}  // namespace

bool DoubleClickGuard::Admits(Vec2 point, const Object* target, double now) {
  Notice(now);
  if (!shield_ || now > shield_->until || Length(point - shield_->point) > kReach) return true;
  if (!WasThere(target)) return true;
  // The shield follows the taps: one held back at 10.2 s keeps it up until 10.7 s.
  shield_ = Shield{point, now + kTime};
  return false;
}

bool DoubleClickGuard::WasThere(const Object* target) const {
  // Once the old scene's top is gone, whatever is there now counts as old, so a new scene gets
  // nothing of the press.
  if (target == nullptr || !latest_->scene) return true;
  return std::ranges::any_of(latest_->present,
                             [target](const Ref<Object>& then) { return then.get() == target; });
}

void DoubleClickGuard::Pressed(int finger, Vec2 point, Object* pressed,
                               std::span<Object* const> present) {
  shield_.reset();
  latest_.reset();
  if (pressed == nullptr) return;
  latest_ = Press{.finger = finger,
                  .point = point,
                  .pressed = pressed,
                  .present = {present.begin(), present.end()},
                  .scene = &TopOf(*pressed)};
}

void DoubleClickGuard::Released(int finger, double now) {
  if (latest_ && latest_->finger == finger && !latest_->released) latest_->released = now;
}

void DoubleClickGuard::Notice(double now) {
  if (!latest_ || shield_) return;
  const Object* pressed = latest_->pressed;
  if (pressed != nullptr && pressed->activeInScene()) return;
  if (!latest_->released || now - *latest_->released <= kTime) {
    shield_ = Shield{latest_->point, now + kTime};
  } else {
    latest_.reset();  // It closed too late to be part of a double click.
  }
}

}  // namespace redoubt
