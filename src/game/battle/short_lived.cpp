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

}  // namespace redoubt
