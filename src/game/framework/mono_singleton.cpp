/*
 * Looks up the schema declared for a type, and falls back on the type_info name, whose form
 * depends on the compiler.
 */
#include "game/framework/mono_singleton.h"

#include "engine/content/schema.h"

namespace redoubt {

std::string ComponentName(const std::type_info& type) {
  const Schema* schema = Schema::Of(type);
  return std::string(schema != nullptr ? schema->name() : type.name());
}

}  // namespace redoubt
