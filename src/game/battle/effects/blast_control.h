#pragma once

#include "game/battle/short_lived.h"

namespace redoubt {

// A one-shot effect, which returns to its pool when its time is up. Every time that it is used it
// shows at the scale that its spawner gave it.
class BlastControl final : public ShortLived {
 public:
  Ref<Object> mSprite;  // The body; a laser warning's spawner stretches it.
};

}  // namespace redoubt
