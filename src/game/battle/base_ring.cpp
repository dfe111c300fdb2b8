// The director puts up the base and keeps its ring of walls.

#include <algorithm>

#include "engine/contact/contacts.h"
#include "engine/contact/trigger.h"
#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/shots/shot.h"
#include "game/data/player_data.h"
#include "game/framework/object_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/revive_screen.h"

namespace redoubt {
namespace {

using RingCells = std::array<Vec2, CreateMap::kRingSize>;

// The slots of the ring, in cells. On a map they count from the base's bottom left cell; on the
// fixed fields from the middle of the ring's top row, with the sides going downward.
constexpr RingCells kRingOnMap{{{-1, 0}, {-1, 1}, {-1, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}}};
constexpr RingCells kRingFromTop{{{-1.5F, 0},
                                  {-1.5F, -1},
                                  {-1.5F, -2},
                                  {1.5F, 0},
                                  {1.5F, -1},
                                  {1.5F, -2},
                                  {-0.5F, 0},
                                  {0.5F, 0}}};
constexpr float kRingTopAboveBase = 179.1F;

// Around the base: a revival destroys the enemy tanks that reach into this.
constexpr Rect kClearedOnRevival{{-250, -120.5F}, {250, 213.5F}};

// What lies where a wall has just come up and would break it by touch once contacts are next
// looked at. A shot in flight is left to meet the wall, as it would a moment later: one that
// bursts there spares the base.
std::vector<Ref<Trigger>> BodiesBreaking(const ObstaclesData& wall) {
  std::vector<Ref<Trigger>> bodies;
  for (Trigger* other : Contacts::Get().Upcoming(wall.Require<Trigger>())) {
    if (other->Get<Shot>() == nullptr && wall.HurtBy(*other)) bodies.emplace_back(other);
  }
  return bodies;
}

}  // namespace

void CreateMap::CreateBaseEx(const std::string& Objname, Vec2 Pos, Vec2 size) {
  PlaceBase(Objname, grid::CentreOf(Pos, size));
  CreateBaseBrickEx(Objname, Pos, {1, 1}, size);
}

void CreateMap::CreateBase(const std::string& Objname, Vec3 Pos) {
  PlaceBase(Objname, Pos);
  CreateBaseBrick(Objname, Pos);
}

void CreateMap::PlaceBase(const std::string& ring_template, Vec3 position) {
  mPlayerBase = SpawnPooled("Base/Base1", "Base", position, mObstacleBG);
  mBasePos = position;
  mObjName = ring_template;

  auto& base = mPlayerBase->Require<BaseData>();
  base.mObstacleBG = mObstacleBG;
  base.mBatteryBG = mBatteryBG;
  base.mPlayerBG = mPlayerBG;
  base.mAmyTankBG = mAmyTankBG;
  base.mEnterBG = mEnterBG;
  base.mEndBG = mEndBG;
  base.Restore();
  MyCollider2DClass::Instance().AddFixed(base);

  auto& revive_screen = mEndBG->Require<EndScene>();
  revive_screen.mBase = mPlayerBase;
  revive_screen.mObjName = ring_template;
}

void CreateMap::CreateBaseBrickEx(const std::string& Objname, Vec2 Pos, Vec2 size,
                                  Vec2 /*basesize*/) {
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    const Vec2 cell = Pos + kRingOnMap[slot];
    ring_places_[slot] = grid::CentreOf(cell, size);
    mBaseBrick[slot] = CreateObstaclesEx(Objname, cell, size, ObstacleType::BaseWall);
  }
}

void CreateMap::CreateBaseBrick(const std::string& Objname, Vec3 Pos) {
  const Vec2 top{Pos.x, Pos.y + kRingTopAboveBase};
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    const Vec2 cell = kRingFromTop[slot];
    ring_places_[slot] = {top + Scaled(cell, grid::kCellSize), grid::kDepthPerRow * cell.y};
    mBaseBrick[slot] = CreateObstacles(Objname, ring_places_[slot], ObstacleType::BaseWall);
  }
}

void CreateMap::EnhancedBase(ObstacleType benhance, bool bRecorvery) {
  if (!mPlayerBase) return;
  auto& world = MyCollider2DClass::Instance();
  ForgetBrokenWalls();
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    if (const Object* wall = mBaseBrick[slot]) {
      // One that has just come up under a tank is about to break, and stays that way.
      if (world.HoldsFixed(*wall)) wall->Require<ObstaclesData>().SetWallType(benhance);
    } else if (bRecorvery && !waiting_walls_[slot]) {  // A held one comes up in its own time.
      ObstaclesData* rebuilt = RebuildWall(slot, mObjName, benhance);
      if (rebuilt == nullptr) continue;
      if (world.CanAddObstacles(*rebuilt)) {
        world.AddFixed(*rebuilt);
      } else {
        rebuilt->mHp = 0;
      }
    }
  }
}

// A body that was in the ring as the walls came up would break them on its way out, so they wait
// until it has left the ring, not just their own place.
void CreateMap::Reborn(const std::string& Objname) {
  auto& world = MyCollider2DClass::Instance();
  ForgetBrokenWalls();
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    if (waiting_walls_[slot]) continue;
    if (!mBaseBrick[slot]) {
      ObstaclesData* rebuilt = RebuildWall(slot, Objname, ObstacleType::BaseWall);
      if (rebuilt == nullptr) continue;
      if (world.CanAddObstacles(*rebuilt)) world.AddFixed(*rebuilt);
    }
    // Under a tank it came up with no hit points, and is not in the world.
    auto& wall = mBaseBrick[slot]->Require<ObstaclesData>();
    std::vector<Ref<Trigger>> bodies = BodiesBreaking(wall);
    if (!world.HoldsFixed(wall.object()) || !bodies.empty())
      HoldBack(slot, wall, std::move(bodies));
  }
  ClearAroundBase();
}

void CreateMap::HoldBack(size_t slot, ObstaclesData& wall, std::vector<Ref<Trigger>> bodies) {
  waiting_walls_[slot] = HeldWall{wall.box(), std::move(bodies), wall.benhanced};
  MyCollider2DClass::Instance().RemoveFixed(wall.object());
  ReturnToPool(wall.object());
  mBaseBrick[slot] = nullptr;
}

void CreateMap::RaiseWaitingWalls() {
  if (std::ranges::none_of(waiting_walls_, [](const auto& held) { return held.has_value(); })) {
    return;
  }
  auto& world = MyCollider2DClass::Instance();
  ForgetBrokenWalls();
  const Patch ring = RingShape();
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    std::optional<HeldWall>& held = waiting_walls_[slot];
    if (!held) continue;
    std::erase_if(held->bodies, [&](const Ref<Trigger>& body) {
      return body == nullptr || !body->running() || !body->Shape().Overlaps(ring);
    });
    // An upgrade that has begun or ended meanwhile may bring a kind that they can't break.
    const ObstacleType kind = RingWallKind();
    if (!held->bodies.empty() && kind == held->kind) continue;
    if (!world.CanAddObstacles(held->box)) continue;
    ObstaclesData* wall = RebuildWall(slot, mObjName, kind);
    if (wall == nullptr) {
      held.reset();
      continue;
    }
    // Another body may have come meanwhile.
    std::vector<Ref<Trigger>> bodies = BodiesBreaking(*wall);
    for (const Ref<Trigger>& body : held->bodies) {
      if (wall->HurtBy(*body) && std::ranges::find(bodies, body) == bodies.end())
        bodies.push_back(body);
    }
    if (!bodies.empty()) {
      HoldBack(slot, *wall, std::move(bodies));
      continue;
    }
    held.reset();
    world.AddFixed(*wall);
  }
}

Patch CreateMap::RingShape() const {
  Rect ring = Rect::Around(ring_places_[0].xy(), grid::kCellSize);
  for (const Vec3 place : ring_places_) {
    const Rect cell = Rect::Around(place.xy(), grid::kCellSize);
    ring.min = {std::min(ring.min.x, cell.min.x), std::min(ring.min.y, cell.min.y)};
    ring.max = {std::max(ring.max.x, cell.max.x), std::max(ring.max.y, cell.max.y)};
  }
  return mObstacleBG->toWorld().Apply(ring);
}

ObstacleType CreateMap::RingWallKind() {
  const ObstacleType upgrade = PlayerData::Instance().tankScript->bEnhanceWall;
  return upgrade == MainTankAData::kNoWallUpgrade ? ObstacleType::BaseWall : upgrade;
}

// Also from the slots of the ring, or a tank there would break the wall that comes up over it.
void CreateMap::ClearAroundBase() {
  auto& world = MyCollider2DClass::Instance();
  const auto clear = [&](const Rect& area) {
    world.RebornTest(area.max.x, area.min.x, area.max.y, area.min.y);
  };
  clear({mBasePos.xy() + kClearedOnRevival.min, mBasePos.xy() + kClearedOnRevival.max});
  for (const Vec3 place : ring_places_) clear(Rect::Around(place.xy(), grid::kCellSize));
}

// A broken wall is back in its pool. Once that hands it out for another slot it would seem to
// stand in both, so all gaps are noted before the first is filled.
void CreateMap::ForgetBrokenWalls() {
  for (Ref<Object>& wall : mBaseBrick) {
    if (wall && !wall->active()) wall = nullptr;
  }
}

ObstaclesData* CreateMap::RebuildWall(size_t slot, const std::string& name, ObstacleType type) {
  mBaseBrick[slot] = SpawnPooled("UI/Obstacles/" + name, ring_places_[slot], mObstacleBG);
  if (!mBaseBrick[slot]) return nullptr;
  auto& wall = mBaseBrick[slot]->Require<ObstaclesData>();
  wall.DataReset();
  wall.SetWallType(type);
  return &wall;
}

}  // namespace redoubt
