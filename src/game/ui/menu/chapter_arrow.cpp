/*
 * Passes a click on to the start screen, whose GoBtn is looked up on mGoBtn each time. The press
 * tint falls on mBarrierBtn, not on this object's own image.
 */
#include "game/ui/menu/chapter_arrow.h"

#include "engine/content/schema.h"
#include "engine/widgets/image.h"
#include "game/framework/audio_manager.h"
#include "game/ui/common/click_sounds.h"
#include "game/ui/menu/start_screen.h"

namespace redoubt {

COMPONENT(BarrierImage) {
  INHERITS(PressTint);
  FIELDS(mBarrierBtn, mGoBtn, mAddOrSub);
  HANDLERS(Click);
}

void BarrierImage::Click() {
  PlaySound(kClickSound);
  GoBtn& screen = mGoBtn->Require<GoBtn>();
  mAddOrSub != 0 ? screen.AddBarrier() : screen.SubBarrier();
}

}  // namespace redoubt
