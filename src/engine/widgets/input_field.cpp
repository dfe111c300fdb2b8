/*
 * Once a frame, settles the focus from new touches, then takes typed characters and editing keys
 * while focused, and last copies the text to the label.
 */
#include "engine/widgets/input_field.h"

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"

namespace redoubt {

COMPONENT(InputField) { FIELDS(text, limit, label); }

void InputField::OnFrame() {
  for (const Touch& touch : Input::Touches()) {
    const bool elsewhere = !object().box().Contains(Screen::ToLocal(object(), touch.position));
    if (touch.phase == TouchPhase::Began && elsewhere) focused_ = false;
  }
  if (focused_) {
    Engine::platform().ExpectTyping();
    for (const char typed : Input::Typed()) {
      if (typed >= ' ' && typed <= '~' && std::ssize(text) < limit) text += typed;
    }
    // Comes after the typed characters, so it can remove one that arrived in the same frame.
    if (Input::WasPressed(Key::Backspace) && !text.empty()) text.pop_back();
    if (Input::WasPressed(Key::Enter)) focused_ = false;
  }
  // The bar goes into the label's copy, so `text` holds no cursor.
  if (label) label->text = focused_ ? text + "|" : text;
}

}  // namespace redoubt
