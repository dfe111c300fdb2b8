/*
 * Adds up frame time and calls Expire at mEndTime, which by default hands the object to
 * ReturnToPool.
 */
#include "game/enemies/shots/timed_hazard.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/object_manager.h"

namespace redoubt {

COMPONENT(TimedHazard) { FIELDS(mBlastTime, mEndTime); }

void TimedHazard::OnFrame() {
  mBlastTime += Time::Delta();
  if (mBlastTime >= mEndTime) Expire();
}

void TimedHazard::MyDestory() { ReturnToPool(object()); }

}  // namespace redoubt
