// The grounds, the blocks, the base, portals, the exit and the two fixed fields.

#include "game/battle/base.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/shots.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

// The last string is row 0 and the first is row 23, so the picture reads as the field looks, with
// the top of the field first.
MapConfig Showcase() {
  MapConfig map = DrawMap({"",
                           " E   E  E   E",
                           "",
                           "  BB      BB",
                           "  BB  II  BB",
                           "",
                           "",
                           "GGG  SBBS  GGG",
                           "GGG  B  B  GGG",
                           "",
                           " 1   .  .   2",
                           "",
                           "IBB        BBI",
                           "  B  BMAB  B",
                           "  B  B  B  B",
                           "",
                           " 2    3 4   1",
                           "",
                           "  SS  GG  SS",
                           "  BB  GG  BB",
                           "4            3",
                           "",
                           "",
                           ""});
  map.lightTankNum = map.middleTankNum = 2;
  map.boomTongNum = 2;
  return map;
}

// Goes from the bottom left corner to the top of the field. The closed gate has to be taken before
// KillEnemies, and the open one only after the 1.2 s that follow it.
void Tour(Driver& game, const Shoot& shoot, const std::string& name, int map_id) {
  StartBattle(game, Showcase(), {.mapId = map_id});
  PlayerRecord().SetProtectorZhao(true, 60);
  PlacePlayer({1, 1});
  game.Run(1.5);
  shoot(name + "_home");
  PlacePlayer({13, 23});
  game.Frames(2);
  shoot(name + "_gate_closed");
  KillEnemies();
  PlacePlayer({6.5, 21});
  game.Run(1.2);
  shoot(name + "_gate_open");
}

}  // namespace

// Both tours use the same drawn field; the map number, 2 or 52, is what changes the ground.
SHOTS(outpost) { Tour(game, shoot, "outpost", 2); }

SHOTS(foundry) { Tour(game, shoot, "foundry", 52); }

// Three equal lines of blocks show each kind whole, at half its health and at none. Of the 15
// strings the last is row 0, which puts the lines at rows 14, 11 and 8; the loop leaves row 14 as
// it is.
SHOTS(blocks) {
  StartBattle(game, DrawMap({"  BBBSIMA", "", "", "  BBBSIMA", "", "", "  BBBSIMA", "", "",
                             "  1      1", "", "", "", "", ""}));
  for (ObstaclesData* block : Driver::All<ObstaclesData>()) {
    const float row = CreateMap::GetGirdPos(block->object().position()).y;
    if (row == 11) block->mHp = block->mMaxHp / 2;
    if (row == 8) block->mHp = 0;
  }
  PlayerRecord().SetEnhance(ObstacleType::Stone, 60);
  // This is the cell of the right-hand 1 in the drawing: column 9, row 5.
  PlacePlayer({9, 5});
  game.Frames(10);
  shoot("blocks_and_teleport");

  PlayerRecord().SetEnhance(ObstacleType::Iron, 60);
  PlacePlayer({7, 4});
  // Emptying the health directly spares staging an attack; the fall then plays out over the next
  // 0.9 s.
  Director().mPlayerBase->Require<BaseData>().mHp = 0;
  game.Run(0.9);
  shoot("base_fallen");
}

// The grass with tanks under it, the freeze, and the base's alarm.
SHOTS(signs) {
  for (const auto& [name, map_id] : {std::pair{"outpost", 32}, {"foundry", 62}}) {
    std::vector<std::string> rows{"   GGGGGGGG", "   GGGGGGGG", "   GGGGGGGG"};
    // Adds 13 empty strings below the grass, which lifts it to rows 15, 14 and 13. The player and
    // the green tank, both in row 14, are thus in its middle row, within its columns 3 to 10.
    rows.resize(16);
    StartBattle(game, DrawMap(rows), {.mapId = map_id});
    PlacePlayer({5, 14});
    Steer(PlaceEnemy("GreenNormalTank", {9, 14}), DirCode::Up);
    Steer(PlaceEnemy("BlueLightTank", {4, 10}), DirCode::Left);
    PlaceTurret("Battery", {7, 10});
    PlaceBoss(1, {7, 19});
    // Set for 5, while only 1.3 s pass before the picture, so the freeze is still on when the
    // alarm is raised.
    PlayerRecord().SetTimePaused(true, 5);
    game.Run(1);
    // The hit on one of the base's bricks is what raises the alarm.
    ShootAt(*Director().mBaseBrick.back(), DirCode::Down);
    game.Run(0.3);
    shoot(std::string(name) + "_signs");
  }
}

SHOTS(box_stage) {
  MapConfig map = DrawMap();
  map.boxId = 1;
  StartBattle(game, map, {.mapId = 5, .type = GameType::Arcade});
  PlacePlayer({5, 9});
  game.Run(1);
  shoot("box_stage");
}

SHOTS(tutorial) {
  // Set before the scene opens, so that the scene already starts with it. No battle is staged
  // here, since the scene brings its own field.
  PlayerData::Instance().SetNeedGuild(false);
  game.Open("GuildScene");
  game.Run(2);
  shoot("tutorial");
}

}  // namespace redoubt
