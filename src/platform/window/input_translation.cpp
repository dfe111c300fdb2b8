/*
 * Turns one SDL event at a time into the game's own input event, or into nothing if the game has
 * no use for it. Mouse and touch both end up as finger events placed in window pixels, and keys go
 * through a fixed table. It keeps no state between calls.
 */
#include "platform/window/input_translation.h"

#include <utility>

namespace redoubt {
namespace {

using Kind = InputEvent::Kind;

constexpr int64_t kMouseFinger = -1;

// Scancodes name places on the keyboard, so W, A, S and D keep their shape on other layouts.
// Several keys may share one meaning, as Escape and AC_BACK do.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},  {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_P, Key::P},          {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
};

std::optional<InputEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& event) {
  for (const auto& [scancode, key] : kKeys) {
    // A held key gives one KeyDown, as its repeats are dropped.
    if (scancode == event.keysym.scancode && !event.repeat) return {{.kind = kind, .key = key}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels) {
  const auto mouse = [&](Kind kind, int x, int y) {
    // SDL reports the mouse in window points, which differ from pixels on a dense screen. In a
    // window of 800 by 600 points and 1600 by 1200 pixels, a click at (400, 150) is the part (0.5,
    // 0.25), or pixel (800, 300). Neither side of points may be zero.
    const Vec2 part{static_cast<float>(x) / points.x, static_cast<float>(y) / points.y};
    return InputEvent{.kind = kind, .finger = kMouseFinger, .point = Scaled(part, pixels)};
  };
  const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Fingers on a touchpad are the mouse's business.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // Touch positions already come as parts of the window, so they are not divided by its points.
    return {{.kind = kind, .finger = touch.fingerId, .point = Scaled({touch.x, touch.y}, pixels)}};
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return finger(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return finger(Kind::FingerMove);
    case SDL_FINGERUP:
      return finger(Kind::FingerUp);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp,
                   event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Movement without the left button held is dropped, so the mouse, like a finger, moves only
      // while it is down.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return mouse(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      SDL_Point at{};
      SDL_GetMouseState(&at.x, &at.y);
      InputEvent turn = mouse(Kind::Wheel, at.x, at.y);
      // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
      turn.wheel = event.wheel.preciseY;
      return turn;
    }
    case SDL_KEYDOWN:
      return KeyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return KeyEvent(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT:
      // While text input is on, a letter key can give both a KeyDown and this event.
      return {{.kind = Kind::Typed, .text = event.text.text}};
    case SDL_WINDOWEVENT:
      // Minimising counts as losing focus too, so the game may get FocusLost twice in a row and
      // must bear it.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
          event.window.event != SDL_WINDOWEVENT_MINIMIZED) {
        return std::nullopt;
      }
      return {{.kind = Kind::FocusLost}};
    default:
      return std::nullopt;
  }
}

}  // namespace redoubt
