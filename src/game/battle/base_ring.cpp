// The director puts up the base and keeps its ring of walls.

#include <algorithm>

#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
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
    } else if (bRecorvery) {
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

void CreateMap::Reborn(const std::string& Objname) {
  auto& world = MyCollider2DClass::Instance();
  ForgetBrokenWalls();
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    if (Object* wall = mBaseBrick[slot]) {
      if (world.HoldsFixed(*wall)) continue;
      // It came up under the player's tank or an ally, and waits for it to drive off.
      waiting_walls_[slot] = wall->Require<ObstaclesData>().box();
      ReturnToPool(*wall);
      mBaseBrick[slot] = nullptr;
    } else if (!waiting_walls_[slot]) {
      if (auto* rebuilt = RebuildWall(slot, Objname, ObstacleType::BaseWall)) {
        world.AddFixed(*rebuilt);
      }
    }
  }
  ClearAroundBase();
}

void CreateMap::RaiseWaitingWalls() {
  if (std::ranges::none_of(waiting_walls_, [](const auto& place) { return place.has_value(); })) {
    return;
  }
  auto& world = MyCollider2DClass::Instance();
  ForgetBrokenWalls();
  for (size_t slot = 0; slot < kRingSize; ++slot) {
    std::optional<Box>& place = waiting_walls_[slot];
    if (!place) continue;
    // An upgrade may have raised it meanwhile.
    if (const Object* wall = mBaseBrick[slot]) {
      if (world.HoldsFixed(*wall)) place.reset();
      continue;
    }
    if (!world.CanAddObstacles(*place)) continue;
    place.reset();
    if (auto* wall = RebuildWall(slot, mObjName, RingWallKind())) world.AddFixed(*wall);
  }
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
