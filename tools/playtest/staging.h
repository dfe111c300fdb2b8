#pragma once

#include <string>
#include <vector>

#include "game/battle/director.h"
#include "game/config/map_config.h"
#include "game/data/ids.h"
#include "game/framework/directions.h"
#include "playtest/driver.h"

// Battles for tests and pictures, in the real battle scene but on maps of their own:
//
//   MapConfig map = DrawMap({"E......E", "..BBSS..", "", "", "", ""});
//   map.lightTankNum = 2;
//   StartBattle(game, map);
//   Object& tank = PlaceEnemy("GreenHeavyTank", {3, 8});
//
// Cells are (column, row) and may have fractions.

namespace redoubt {

class MainTankAData;
class ObstaclesData;
class PlayerMoveAndFire;
class RoamingTank;

// A map without enemies, from a picture of its bottom rows: the last line is row 0.
//   B brick   S stone   I iron   G grass   M mine brick   A ability brick   1 to 4 portals
//   E spawn cell   P the player   . free cell   anything else, or nothing: stays empty
// The base stands in its usual place, and so does the player if there is no P.
MapConfig DrawMap(const std::vector<std::string>& rows = {});

struct BattleOptions {
  int mapId = 2;  // Map 1 has welcome items.
  GameType type = GameType::Stage;
  GameMode mode = GameMode::Hard;  // Nothing is thinned out.
  bool waitForCover = true;
};

// Makes `map` the map of that id for this run of a booted game.
void UseMap(int map_id, const MapConfig& map);
// Opens the battle scene, without the guide popup, and runs until the loading cover has gone.
// Equip shop items and set talents before.
CreateMap& StartBattle(Driver& game, const MapConfig& map = DrawMap(), BattleOptions options = {});
// The same on the map that has that id already.
CreateMap& StartStage(Driver& game, BattleOptions options);

CreateMap& Director();
PlayerMoveAndFire& PlayerMover();
MainTankAData& PlayerRecord();

// These place and register as the director does. Names are those of templates.
void PlacePlayer(Vec2 cell);
void PlacePlayerInExit();
Object& PlaceEnemy(const std::string& name, Vec2 cell);
Object& PlaceTurret(const std::string& name, Vec2 cell);
Object& PlaceBoss(int number, Vec2 cell);
Object& PlaceAlly(const std::string& name, Vec2 cell);
Object& PlaceItem(int index, Vec2 cell);
ObstaclesData& PlaceBlock(const std::string& name, Vec2 cell,
                          ObstacleType type = ObstacleType::Brick);

// Points an enemy or allied tank one way, at a speed, and takes away its timed turns.
RoamingTank& Steer(Object& tank, DirCode dir, float speed = 0);
// Fires a shell of the player's at `target` from close by, flying along `dir`.
void ShootAt(const Object& target, DirCode dir = DirCode::Up, float damage = 1);

// Sets the hit points of every enemy tank, turret and boss to 0; they die in the next frame.
void KillEnemies();
// Kills enemies as they come until the exit opens, and puts the player into it.
bool WinStage(Driver& game);

// Holds the key of a direction for a while.
void Drive(Driver& game, MoveDir dir, double seconds);

}  // namespace redoubt
