#include "game/battle/effects/blast_control.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/content/schema.h"

namespace redoubt {

namespace {

constexpr auto kNeverHalved =
    std::to_array<std::string_view>({"BaseBlast(Clone)", "DrumBlastA(Clone)", "Warning(Clone)",
                                     "Warning2(Clone)", "Warning6(Clone)"});

}  // namespace

COMPONENT(BlastControl) {
  INHERITS(ShortLived);
  FIELDS(mSprite);
}

void BlastControl::OnFirstFrame() {
  if (std::ranges::count(kNeverHalved, object().name()) == 0) object().SetScale({0.5F, 0.5F, 1});
}

}  // namespace redoubt
