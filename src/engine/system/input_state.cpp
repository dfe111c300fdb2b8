/*
 * Turns the platform's events into this frame's touches, pressed keys and typed text, and passes
 * them on to the widgets. BeginFrame first ages what the last frame left, then takes events in
 * their order until one has to wait. Touches carry small numbers of their own, and
 * `platform_fingers_` maps these to the platform's ids. Input's functions read the same state.
 */
#include "engine/system/input_state.h"

#include <algorithm>

#include "engine/contact/contacts.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/host/viewport.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

using Kind = InputEvent::Kind;

Vec2 ScreenPoint(const InputEvent& event) {
  return Screen::FromView(Viewport(Engine::platform().WindowPixels()).ToView(event.point));
}

}  // namespace

InputState& InputState::Get() { return Engine::Local<InputState>(); }

void InputState::BeginFrame() {
  AgeTouches();
  pressed_.clear();
  typed_.clear();
  widgets_.ReleaseVanished();
  double_clicks_.Notice(Time::Real());
  Contacts::Get().DeliverExits();

  for (InputEvent& event : Engine::platform().PollInput()) waiting_.push_back(std::move(event));
  // Stops at the first event that must wait, and those behind it wait too, which keeps their
  // order. When a finger comes down and lifts within one poll, this frame shows Began and the next
  // one Ended.
  for (; !waiting_.empty() && !MustWait(waiting_.front()); waiting_.pop_front()) {
    Take(waiting_.front());
    Contacts::Get().DeliverExits();
  }
}

// Lifted touches have been seen for a frame and go. The others count as Stationary until a move
// arrives.
void InputState::AgeTouches() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
}

// What would undo something that began in this very frame waits for the next one.
bool InputState::MustWait(const InputEvent& event) {
  if (event.kind == Kind::KeyUp) return Input::WasPressed(event.key);
  if (event.kind != Kind::FingerMove && event.kind != Kind::FingerUp) return false;
  const Touch* touch = TouchOf(event.finger);
  return touch != nullptr && touch->phase == TouchPhase::Began;
}

void InputState::Take(const InputEvent& event) {
  switch (event.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
      return TakeFinger(event);
    case Kind::Wheel:
      return WidgetInput::Scroll(Screen::ToWorld(ScreenPoint(event)), event.wheel);
    case Kind::KeyDown:
      pressed_.push_back(event.key);
      return widgets_.KeyDown(event.key);
    case Kind::KeyUp:
      return widgets_.KeyUp(event.key);
    case Kind::Typed:
      typed_ += event.text;
      return;
    case Kind::FocusLost:
      return LiftEverything();
  }
}

void InputState::TakeFinger(const InputEvent& event) {
  Touch* touch = TouchOf(event.finger);
  // Only a finger without a touch can come down, and only one with a touch can move or lift. This
  // drops a repeated press, and the moves of a finger whose touch was held back or cancelled.
  if ((touch == nullptr) != (event.kind == Kind::FingerDown)) return;
  pointer_ = ScreenPoint(event);
  const Vec2 point = Screen::ToWorld(pointer_);

  if (touch == nullptr) {
    // Held back, it never becomes a touch, nor do its moves and its lifting.
    Object* target = WidgetInput::TargetAt(point);
    if (!double_clicks_.Admits(pointer_, target, Time::Real())) return;
    // The lowest free number: beside touches 0 and 2 a new finger becomes 1. A touch lifted in
    // this frame still occupies its number.
    size_t number = 0;
    while (std::ranges::count(touches_, static_cast<int>(number), &Touch::finger) > 0) ++number;
    // Only ever grows, so the entries of the other fingers stay.
    platform_fingers_.resize(std::max(platform_fingers_.size(), number + 1));
    platform_fingers_[number] = event.finger;
    touches_.push_back({static_cast<int>(number), TouchPhase::Began, pointer_});
    double_clicks_.Pressed(static_cast<int>(number), pointer_, target, WidgetInput::Targets());
    return widgets_.FingerDown(static_cast<int>(number), point);
  }
  const bool lifted = event.kind == Kind::FingerUp;
  *touch = {touch->finger, lifted ? TouchPhase::Ended : TouchPhase::Moved, pointer_};
  // A lift is passed on as a move too, so the widgets know the last position before the release.
  widgets_.FingerMove(touch->finger, point);
  if (!lifted) return;
  widgets_.FingerUp(touch->finger);
  double_clicks_.Released(touch->finger, Time::Real());
  double_clicks_.Notice(Time::Real());
}

void InputState::LiftEverything() {
  for (Touch& touch : touches_) {
    if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
  }
  widgets_.ReleaseAll();
}

// Skips lifted touches, so that a platform id used again within the frame begins a new touch. The
// pointer holds only until `touches_` changes.
Touch* InputState::TouchOf(int64_t platform_finger) {
  for (Touch& touch : touches_) {
    if (!touch.IsLifted() && platform_fingers_[touch.finger] == platform_finger) return &touch;
  }
  return nullptr;
}

std::span<const Touch> Input::Touches() { return InputState::Get().touches_; }
Vec2 Input::Pointer() { return InputState::Get().pointer_; }
const std::string& Input::Typed() { return InputState::Get().typed_; }

bool Input::IsOverWidget(Vec2 screen_point) {
  return WidgetInput::TargetAt(Screen::ToWorld(screen_point)) != nullptr;
}

bool Input::WasPressed(Key key) { return std::ranges::count(InputState::Get().pressed_, key) > 0; }

}  // namespace redoubt
