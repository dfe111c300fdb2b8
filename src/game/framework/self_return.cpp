/*
 * Passes an un-spawn notice on to the object manager, with a flag that ends the recursion this
 * causes.
 */
#include "game/framework/self_return.h"

#include "engine/content/schema.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(QV_Destory) { HANDLERS(OnSpawned, OnUnSpawned); }

void QV_Destory::OnUnSpawned() {
  if (returning_) return;
  returning_ = true;
  ReturnToPool(object());
  returning_ = false;
}

}  // namespace redoubt
