/*
 * Declares both pointer components to the content schema; the plain one has no fields.
 */
#include "engine/widgets/pointer_target.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(PointerTarget) {}
COMPONENT(PointerEvents) { FIELDS(onDown, onUp); }

}  // namespace redoubt
