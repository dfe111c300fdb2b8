/*
 * Polls the tank's mine count, with no tank counting as zero, and touches the widgets only when
 * the number differs from the one shown.
 */
#include "game/ui/battle/mine_counter.h"

#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

constexpr float kEmptyOpacity = 0.45F;

}  // namespace

COMPONENT(MineCounter) { FIELDS(count); }

void MineCounter::OnFrame() {
  const MainTankAData* tank = PlayerData::Instance().tankScript;
  const int mines = tank != nullptr ? tank->iWineCount : 0;
  // Since shown_ starts empty, a first count of 0 is also drawn.
  if (std::exchange(shown_, mines) == mines) return;
  count->text = Concat(mines);
  object().SetOpacity(mines > 0 ? 1 : kEmptyOpacity);
}

}  // namespace redoubt
