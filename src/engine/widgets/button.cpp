/*
 * Shrinks the object on a press and restores it on release; the stored resting scale doubles as
 * the pressed flag.
 */
#include "engine/widgets/button.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(Button) { FIELDS(onClick, interactable, pressedScale); }

void Button::OnPress(Vec2) {
  if (!interactable || resting_scale_) return;
  resting_scale_ = object().scale();
  object().SetScale(*resting_scale_ * pressedScale);
}

void Button::OnRelease(bool click) {
  if (!resting_scale_) return;
  object().SetScale(*resting_scale_);
  resting_scale_.reset();
  // Fired last, so that a handler finds the button already at rest.
  if (click && interactable) onClick.Fire();
}

}  // namespace redoubt
