// The director puts blocks, grass, portals, drums and spiked balls on the field.

#include <array>

#include "engine/system/random.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/director.h"
#include "game/battle/hazards/drum.h"
#include "game/battle/hazards/spiked_ball.h"
#include "game/battle/portal.h"
#include "game/config/map_config.h"
#include "game/framework/object_manager.h"
#include "game/player/pickups/prop_box.h"

namespace redoubt {
namespace {

// Bricks near the base hide nothing.
constexpr float kLowestHidingPlace = -700;
// Grass hides a tank a little beyond its tiles.
constexpr Vec2 kGrassOverhang{5, 50};
constexpr std::array kBrickBreaks{"Brick1Break", "Brick2Break", "Brick3Break"};

// Nothing if the obstacle table names a template that does not exist.
Object* SpawnObstacle(const std::string& name, Vec3 position, Object* parent) {
  return SpawnPooled("UI/Obstacles/" + name, position, parent);
}

// Starts a block's life on the field.
ObstaclesData& SetUpBlock(const Object& object, ObstacleType type) {
  // The reset comes before SetType and AddFixed, so a reused block enters the collision world with
  // its new state and not that of its former life.
  auto& block = object.Require<ObstaclesData>();
  block.DataReset();
  block.SetType(type);
  MyCollider2DClass::Instance().AddFixed(block);
  // Stone, iron and prop boxes are given no break animation here; every other type draws one,
  // spiked balls and base walls included.
  if (type != ObstacleType::Stone && type != ObstacleType::Iron && type != ObstacleType::PropBox) {
    // The upper end is left out, so three names give an index of 0, 1 or 2.
    block.mBreakAnimationName =
        kBrickBreaks[Random::FromNewId().Range(0, std::ssize(kBrickBreaks))];
  }
  return block;
}

}  // namespace

Object* CreateMap::CreateObstaclesEx(const std::string& Objname, Vec2 Pos, Vec2 size,
                                     ObstacleType type) {
  return PlaceBlock(Objname, grid::CentreOf(Pos, size), type);
}

Object* CreateMap::CreateObstacles(const std::string& Objname, Vec3 Pos, ObstacleType type) {
  Object* block = PlaceBlock(Objname, Pos, type);
  // Written after SetUpBlock, so the field ends as the type passed in, whatever SetType made of
  // it. CreateObstaclesEx leaves it as SetType did.
  if (block != nullptr) block->Require<ObstaclesData>().mType = type;
  return block;
}

Object* CreateMap::PlaceBlock(const std::string& name, Vec3 position, ObstacleType type) {
  Object* block = SpawnObstacle(name, position, mObstacleBG);
  if (block == nullptr) return nullptr;
  SetUpBlock(*block, type);
  // Only this one template counts, and the limit itself is excluded: a Brick1 at y -700 is left
  // out, one at -699 is listed.
  if (name == "Brick1" && position.y > kLowestHidingPlace) bricks.emplace_back(block);
  return block;
}

Object* CreateMap::CreateStabballObstacles(const std::string& Objname, Vec2 Pos, ObstacleType type,
                                           float damage) {
  Object& ball = *SpawnObstacle(Objname, GetMapPos(Pos), mObstacleBG);
  ball.Require<Stabball>().Reset();
  ObstaclesData& record = SetUpBlock(ball, type);
  // Type and damage follow SetUpBlock, because its DataReset could otherwise overwrite them.
  record.mType = type;
  record.mDamage = damage;
  return &ball;
}

void CreateMap::CreatePropBox(const std::string& Objname, Vec3 Pos) {
  Object& box = *SpawnObstacle(Objname, Pos, mObstacleBG);
  box.Require<PropBox>().mPropScene = mPropBG;
  SetUpBlock(box, ObstacleType::PropBox);
}

void CreateMap::CreateDrum(const std::string& Objname, Vec2 Pos) {
  auto& drum = SpawnObstacle(Objname, GetMapPos(Pos), mObstacleBG)->Require<DrumData>();
  MyCollider2DClass::Instance().AddFixed(drum);
  drum.DataReset();
}

void CreateMap::CreateGrassEx(const std::string& Objname, Vec2 Pos) {
  CreateGrass(Objname, GetMapPos(Pos), 1, 1);
}

// Each tile hides on its own share of the patch, so that one that burns stops hiding; together
// they cover the patch, which reaches a little beyond its outer tiles.
void CreateMap::CreateGrass(const std::string& Objname, Vec3 Pos, int mi, int mj) {
  auto& grass = MyCollider2DClass::Instance().mGrass;
  const Vec2 tiles{static_cast<float>(mi), static_cast<float>(mj)};
  // The overhang is a total for both sides, so the patch reaches 2.5 beyond its tiles at left and
  // right and 25 at top and bottom.
  const Rect patch = Rect::Around(Pos.xy(), Scaled(tiles, grid::kCellSize) + kGrassOverhang);
  // Centres the tiles on Pos: three columns have their middle at 1 and lie at -1, 0 and 1 cells,
  // two have it at 0.5 and lie at -0.5 and 0.5.
  const Vec2 middle = (tiles - Vec2{1, 1}) / 2;
  for (int column = 0; column < mi; ++column) {
    for (int row = 0; row < mj; ++row) {
      const Vec2 tile{static_cast<float>(column), static_cast<float>(row)};
      const Vec3 offset{Scaled(tile - middle, grid::kCellSize), grid::kDepthPerRow * tile.y};
      Object* placed = SpawnObstacle(Objname, Pos + offset, mObstacleBG);
      Rect share = Rect::Around((Pos + offset).xy(), grid::kCellSize);
      // Only edges on the rim are stretched to the patch. Inner edges stay on the cell borders, so
      // neighbouring shares meet without a gap. A single tile is first and last in both directions
      // and gets the whole patch.
      if (column == 0) share.min.x = patch.min.x;
      if (column == mi - 1) share.max.x = patch.max.x;
      if (row == 0) share.min.y = patch.min.y;
      if (row == mj - 1) share.max.y = patch.max.y;
      // Stretching one side shifts the centre away from the tile's own position, so it is worked
      // out from the finished share.
      const Vec2 centre = share.centre();
      grass.emplace_back(share.size().x, share.size().y, centre.x, centre.y, Pos.z + offset.z)
          .mTile = placed;
    }
  }
  // Without columns or rows the loops above place nothing, and the patch goes in as one entry with
  // no tile. For 0 by 0 it is just the overhang, 5 by 50.
  if (mi <= 0 || mj <= 0) {
    const Vec2 size = patch.size();
    grass.emplace_back(size.x, size.y, Pos.x, Pos.y, Pos.z);
  }
}

void CreateMap::CreateDoor(const MapConfig& config, const std::string& Objname, Vec2 Pos1,
                           int index, int group) {
  const std::vector<int>* pair = config.cacheTrans.Find(group);
  if (pair == nullptr) return;
  if (pair->size() != 2) {
    Log::Error("传送门错误");
    return;
  }
  allDoorsPos.push_back(GetMapPos(Pos1));
  const Object* portal = SpawnObstacle(Objname, GetMapPos(Pos1), mObstacleBG);
  if (portal == nullptr) return;
  // Each portal leads to the other entry of its pair: with 12 and 40, portal 12 gets 40 as its
  // target and portal 40 gets 12.
  const int partner = index == pair->front() ? pair->back() : pair->front();
  portal->Find("DoorCollider")->Require<DoorTranslate>().targetPos =
      GetMapPos(grid::CellOf(partner)).xy();
}

}  // namespace redoubt
