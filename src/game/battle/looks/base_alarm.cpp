/*
 * Compares the hit points of the base and its walls with those of the frame before, and sets off
 * the smoke, the flinch and the beacon. CreateMap::instance must exist while this runs.
 */
#include "game/battle/looks/base_alarm.h"

#include <algorithm>
#include <utility>

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/battle/camera.h"
#include "game/battle/director.h"

namespace redoubt {
namespace {

constexpr Vec2 kAboveBase{0, 150};  // Over the wall, where it hides no attacker.
constexpr Vec2 kEdgeMargin{130, 130};

float WallHp(const CreateMap& director) {
  float hp = 0;
  for (const Object* wall : director.mBaseBrick) {
    // A wall that is switched off drops out of the sum, so losing it counts as a hit if it still
    // had hit points.
    if (wall != nullptr && wall->active()) hp += std::max(wall->Require<ObstaclesData>().mHp, 0.0F);
  }
  return hp;
}

}  // namespace

COMPONENT(BaseAlarm) { FIELDS(beacon, bunker, smoke); }

// From zero, the first frame can show no loss: a base with 5 hit points gives 0 > 5, and nothing
// rings.
void BaseAlarm::OnEnable() { full_hp_ = last_hp_ = last_wall_hp_ = 0; }

void BaseAlarm::OnFrame() {
  const CreateMap& director = *CreateMap::instance;
  const float hp = Require<BaseData>().mHp;
  const float wall_hp = WallHp(director);
  const bool base_hit = std::exchange(last_hp_, hp) > hp;
  const bool wall_hit = std::exchange(last_wall_hp_, wall_hp) > wall_hp;
  // The highest value seen stands for full health, and must be updated before the smoke is judged.
  full_hp_ = std::max(full_hp_, hp);

  smoke->SetActive(hp < full_hp_);
  if (base_hit && hp > 0) bunker->Play("Flinch");
  if ((base_hit || wall_hit) && !director.isWin) beacon->Play("Ring");
  if (beacon->current() == "Ring") KeepBeaconInView();
}

void BaseAlarm::KeepBeaconInView() {
  const Object& view = CreateMap::instance->shakeCamera->object();
  const Vec2 centre = view.worldPosition().xy();
  // The upper corner serves as the reach to both sides, so the view's box must be centred on its
  // object. It must also reach at least 130 each way, or the clamp's bounds would cross.
  const Vec2 reach = view.box().max - kEdgeMargin;
  const Vec2 offset = object().worldPosition().xy() + kAboveBase - centre;
  beacon->object().SetWorldPosition(centre + Vec2{std::clamp(offset.x, -reach.x, reach.x),
                                                  std::clamp(offset.y, -reach.y, reach.y)});
}

}  // namespace redoubt
