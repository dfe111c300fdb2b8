#pragma once

#include "game/battle/short_lived.h"

namespace redoubt {

// A one-shot effect, which returns to its pool when its time is up. Most effects show at half size
// the first time that their object is used.
class BlastControl final : public ShortLived {
 public:
  Ref<Object> mSprite;  // The body; a laser warning's spawner stretches it.

 private:
  void OnFirstFrame() override;
};

}  // namespace redoubt
