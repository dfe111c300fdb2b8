/*
 * Hides the next object when enabled and shows it when hidden itself.
 */
#include "game/ui/common/successor.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(Successor) { FIELDS(next); }

void Successor::OnDisable() {
  // An object still marked active, or one being destroyed, leaves next alone.
  if (next && !object().active() && !object().destroyed()) next->SetActive(true);
}

}  // namespace redoubt
