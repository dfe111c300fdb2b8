
/*
 * Keeps lists of what lies inside a drum's blast area and strikes it all when the drum goes off.
 * Trigger contacts feed the lists through Track, sorted by tag. Boom takes the hit points of
 * tanks, turrets and blocks and leaves their removal to others, while grass goes to the pool at
 * once and other drums are only ignited.
 */
#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/block.h"
#include "game/battle/hazards/drum.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/turrets/turret_data.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/allies/ally_data.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {

namespace {

bool YieldsToBlast(ObstacleType type) {
  return type == ObstacleType::Brick || type == ObstacleType::CoinBrick ||
         type == ObstacleType::Stone || type == ObstacleType::BaseWall;
}

// Those of a list that still exist. A blast walks this copy, since its victims leave the list.
template <class T>
std::vector<T*> Present(const std::vector<Ref<T>>& list) {
  std::vector<T*> present(list.begin(), list.end());
  // Boom uses the entries without a check, so the null ones have to go first.
  std::erase(present, nullptr);
  return present;
}

}  // namespace

COMPONENT(DrumAttData) {}

void DrumAttData::Boom() {
  for (const Object* tank : Present(mPlayerTanks)) {
    // The list mixes the player's tank with its allies, and the record found on the object tells
    // which one it is.
    if (auto* player = tank->Get<MainTankAData>()) {
      if (!player->IsUntouchable()) player->mHp = 0;
    } else {
      tank->Require<FriendlyData>().mHp = 0;
    }
  }
  for (const Object* enemy : Present(mAmyTanks)) {
    // An entry without a tank record is taken for a turret. A tank whose isWudi is anything but
    // None keeps its hit points.
    if (auto* tank = enemy->Get<AmyTanksData>()) {
      if (tank->isWudi == AmyWudi::None) tank->mHp = 0;
    } else {
      enemy->Require<AmyBatterysData>().mHp = 0;
    }
  }
  for (ObstaclesData* block : Present(mObstacles)) block->mHp = 0;
  for (Object* grass : Present(mGrass)) ReturnToPool(*grass);
  for (DrumBeAttData* drum : Present(mDrums)) drum->Ignite();
}

void DrumAttData::OnEnter(Trigger& other) { Track(other, true); }

void DrumAttData::OnExit(Trigger& other) { Track(other, false); }

void DrumAttData::Track(const Trigger& other, bool inside) {
  const auto note = [](auto& list, auto* entry, bool listed) {
    // Erasing first keeps an entry from being listed twice when its entry is reported again, and
    // it is all that leaving needs.
    std::erase(list, entry);
    if (listed) list.emplace_back(entry);
  };
  switch (other.tag()) {
    case Tag::Player:
    case Tag::Friendly:
      return note(mPlayerTanks, &other.object(), inside);
    case Tag::Amy:
      return note(mAmyTanks, &other.object(), inside);
    case Tag::BatteryBeAtt:
      // The contact comes from the turret's hit part, but Boom looks for the turret's record on
      // the listed object, so the parent is noted.
      return note(mAmyTanks, other.object().parent(), inside);
    case Tag::Obstacle: {
      // A block may have changed its kind while it was inside.
      auto& block = other.Require<ObstaclesData>();
      return note(mObstacles, &block, inside && YieldsToBlast(block.mType));
    }
    case Tag::Grass:
      return note(mGrass, &other.object(), inside);
    case Tag::DrumBeAtt:
      return note(mDrums, other.Get<DrumBeAttData>(), inside);
    default:
      return;
  }
}

}  // namespace redoubt
