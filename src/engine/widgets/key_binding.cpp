/*
 * Lists the fields of a key binding for the content schema.
 */
#include "engine/widgets/key_binding.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(KeyBinding) { FIELDS(keys, group); }

}  // namespace redoubt
