#include "game/battle/short_lived.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(ShortLived) { FIELDS(mPlayPro); }
COMPONENT(Debris) { INHERITS(ShortLived); }
COMPONENT(TranslateControl) { INHERITS(ShortLived); }

void ShortLived::MyDestory() { ReturnToPool(object()); }

void ShortLived::OnFrame() {
  mPlayTime += Time::Delta();
  if (mPlayPro <= mPlayTime) MyDestory();
}

// A tank that dies takes its flash along, and must not bring it back in its next life.
void TranslateControl::OnDisable() {
  ShortLived::OnDisable();
  object().SetActive(false);
}

}  // namespace redoubt
