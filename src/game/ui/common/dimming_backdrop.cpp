/*
 * Ties the backdrop to the dialog: OnEnable() shows it, and only Close() hides it, so subclasses
 * that override OnEnable() call this one too.
 */
#include "game/ui/common/dimming_backdrop.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(DimmingBackdrop) {
  FIELDS(black);
  HANDLERS(Close);
}

void DimmingBackdrop::OnEnable() { black->SetActive(true); }

void DimmingBackdrop::Close() {
  black->SetActive(false);
  object().SetActive(false);
}

}  // namespace redoubt
