/*
 * Hides the covered objects by opacity alone while the curtain is enabled, and skips empty
 * references.
 */
#include "game/ui/common/curtain.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(Curtain) { FIELDS(covers); }

void Curtain::SetCoveredOpacity(float opacity) {
  for (Object* covered : covers) {
    if (covered != nullptr) covered->SetOpacity(opacity);
  }
}

}  // namespace redoubt
