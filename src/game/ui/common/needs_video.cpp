/*
 * Sets the button's state and look anew on each frame, so a service that comes or goes shows
 * without an event.
 */
#include "game/ui/common/needs_video.h"

#include "engine/content/schema.h"
#include "engine/widgets/button.h"
#include "game/services/ads.h"
#include "game/ui/common/ui_gray.h"

namespace redoubt {

COMPONENT(NeedsVideo) {}

void NeedsVideo::OnFrame() { SetOffered(Require<Button>(), Ads::instance() != nullptr); }

}  // namespace redoubt
