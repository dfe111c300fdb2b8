/*
 * Lays mines for the player's tank and keeps the director's list of them. CreatMine checks that
 * one may go down here, takes it from the pool, starts its arming and tells the active tanks on
 * both sides, whose own lists decide whether it blocks them. The count is lowered last, so a
 * failed spawn costs nothing.
 */
#include <algorithm>

#include "game/battle/director.h"
#include "game/battle/hazards/mine.h"
#include "game/battle/hazards/mine_lists.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {

// The director's share of the mines.
namespace {

constexpr float kPortalClearance = 150;

// A moving tank lays its mine on its own line of travel, level with a cell.
Vec3 MinePoint(Vec3 tank, MoveDir moving) {
  // A tank at (-700, -1000) is in cell (1, 1), whose centre is (-715, -1020). Moving up, it keeps
  // its own x and lays the mine at (-700, -1020).
  Vec3 point = grid::PointOf(grid::CellAt(tank.xy()));
  switch (moving) {
    case MoveDir::Up:
    case MoveDir::Down:
      point.x = tank.x;
      break;
    case MoveDir::Left:
    case MoveDir::Right:
      point.y = tank.y;
      break;
    case MoveDir::Stop:
      return tank;
  }
  return point;
}

void TellTanks(const Object& layer, Tag tag, Mine& mine) {
  for (const Object* child : layer.children()) {
    if (child->tag() == tag && child->active()) child->Require<MineLists>().AddMine(mine);
  }
}

}  // namespace

void CreateMap::CreatMine() {
  if (!mPlayerTank) return;
  auto& record = mPlayerTank->Require<MainTankAData>();
  const Vec3 tank = mPlayerTank->position();
  const auto near = [&](Vec3 portal) { return Distance3(portal, tank) < kPortalClearance; };
  const auto same_cell = [&](const Object* laid) {
    return GetGirdPos(laid->position()) == GetGirdPos(tank);
  };
  // A mine stays in allMines until its explosion has ended, so its cell is taken until then.
  if (record.iWineCount < 1 || std::ranges::any_of(allDoorsPos, near) ||
      std::ranges::any_of(allMines, same_cell)) {
    return;
  }

  const Vec3 point = MinePoint(tank, mPlayerTank->Require<PlayerMoveAndFire>().iMoveDir);
  auto* mine = SpawnPooled<Mine>("Mine/Mine", point, mPlayerTank->parent());
  if (mine == nullptr) return;
  mine->Reset();
  allMines.emplace_back(&mine->object());
  PlaySound("setbomb");
  TellTanks(*mPlayerBG, Tag::Player, *mine);
  TellTanks(*mAmyTankBG, Tag::Amy, *mine);
  record.SetDiLeiCount(-1);
}

void CreateMap::RememoveMine(Object& go) { std::erase(allMines, &go); }

}  // namespace redoubt
