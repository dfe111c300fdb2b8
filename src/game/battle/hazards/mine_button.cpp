/*
 * Lays a mine through the director on a click, unless the last accepted click was no more than 0.2
 * seconds ago.
 */
#include "game/battle/hazards/mine_button.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/director.h"

namespace redoubt {

namespace {

constexpr double kClickGap = 0.2;

}  // namespace

COMPONENT(MineProp) {
  FIELDS(mPlayerBG, mAmyTankBG);
  HANDLERS(Click);
}

void MineProp::Click() {
  if (Time::Real() <= lastClickTime + kClickGap) return;
  lastClickTime = Time::Real();
  CreateMap::instance->CreatMine();
}

}  // namespace redoubt
