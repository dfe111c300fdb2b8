// Enemy tanks, allies and turrets: all of them side by side, and each special one at work.

#include <array>

#include "game/data/player_data.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/player/allies/ally_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/shots.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr Vec2 kMiddle{6.5F, 11};
constexpr std::array kDirections{DirCode::Down, DirCode::Up, DirCode::Left, DirCode::Right};

// A field with the player, who can take any number of hits, in its middle.
void OpenField(Driver& game, const MapConfig& map = DrawMap(), int map_id = 2) {
  // Callers place their enemies after this, so their times count from a field on which the player
  // already stands.
  StartBattle(game, map, {.mapId = map_id});
  PlacePlayer(kMiddle);
  PlayerRecord().mHp = 1000;
  game.Run(0.2);
}

// A tank that faces the player from some rows above.
void Confront(Driver& game, const std::string& name, float rows) {
  // Rows count upwards, so a positive number puts the tank above the player, and facing down is
  // facing the player.
  Steer(PlaceEnemy(name, kMiddle + Vec2{0, rows}), DirCode::Down);
  game.Frame();
}

// Twelve enemies, four allies and three turrets fill 19 places in rows of four: three rows of
// enemies, one of allies, and one of turrets with its last place empty.
void LineUp(Driver& game, const Shoot& shoot, const std::string& name) {
  const std::array enemies{"BlueLightTank",       "GreenNormalTank",   "GreenMiddleTank",
                           "GreenHeavyTank",      "ReAttackHeavyTank", "JumpLightTank",
                           "ThreeNormalTank",     "daodanMiddleTank",  "ProtectorHeavyTank",
                           "ProtectorHeavyTank2", "JiguangHeavyTank",  "CiBallHeavyTank"};
  const std::array turrets{"Battery", "BarrageBattery", "LaserBattery"};
  const auto cell = [](int place) {
    // The negative step makes later rows go down the field. Place 5 is column 1 of row 1, at {4.5,
    // 17}; the last row is at 8, still clear of the player at 4.
    return Vec2{2.1F, 20} + Scaled(PlaceInRows(place, 4), {2.4F, -3});
  };
  PlacePlayer({6.5F, 4});
  // Keeps the enemies frozen while time runs on for the pictures.
  PlayerData::Instance().bPause = true;
  std::vector<Object*> tanks;
  tanks.reserve(enemies.size());
  int place = 0;
  for (const char* enemy : enemies) tanks.push_back(&PlaceEnemy(enemy, cell(place++)));
  for (int ally = 1; ally <= 4; ++ally) {
    tanks.push_back(&PlaceAlly(Concat("Friendly", ally), cell(place++)));
  }
  // The turrets are not kept in the list, so they stay as they are while the tanks turn for each
  // view.
  for (const char* turret : turrets) PlaceTurret(turret, cell(place++));

  for (const auto& [dir, view] :
       {std::pair{DirCode::Down, "front"}, {DirCode::Up, "back"}, {DirCode::Left, "side"}}) {
    for (Object* tank : tanks) Steer(*tank, dir).mFirePro = 0;
    game.Run(1);
    shoot(Concat(name, "_", view));
  }
}

}  // namespace

SHOTS(tanks_on_sand) {
  OpenField(game);
  LineUp(game, shoot, "tanks_on_sand");
}

SHOTS(tanks_on_steel) {
  // Map 52 takes the place of the default 2. The line-up is the same, so the two sets of pictures
  // can be compared place by place.
  OpenField(game, DrawMap(), 52);
  LineUp(game, shoot, "tanks_on_steel");
}

SHOTS(tanks_in_motion) {
  OpenField(game);
  std::vector<RoamingTank*> tanks;
  for (const DirCode dir : kDirections) {
    // Makes a cross around {4.5, 15} in which each tank drives outwards: the one facing down
    // starts at {4.5, 13}, the one facing right at {6, 15}.
    const Vec2 cell = kMiddle + Scaled(Along(dir), {1.5F, 2}) + Vec2{-2, 4};
    tanks.push_back(&Steer(PlaceEnemy("GreenMiddleTank", cell), dir, 120));
  }
  Steer(PlaceEnemy("GreenHeavyTank", {13, 20}), DirCode::Down);
  Steer(PlaceEnemy("GreenHeavyTank", {13, 6}), DirCode::Up);
  // The times add up from the drop: 0.15 s falling, 0.4 s landing, and 0.98 s for the shots.
  game.Run(0.15);
  shoot("tanks_dropping_in");
  game.Run(0.25);
  shoot("tanks_landing");
  game.Run(0.5);
  // Fired by hand, so that all four shots leave in the same frame and are still close to the
  // barrels 0.08 s later.
  for (RoamingTank* tank : tanks) tank->Require<AmyTanksMoveAndFire>().CreateBullet();
  game.Run(0.08);
  shoot("tanks_firing");
}

SHOTS(allies) {
  OpenField(game);
  PlayerData::Instance().bPause = true;
  int kind = 0;
  for (const DirCode dir : kDirections) {
    const Vec2 cell = kMiddle + Scaled(Along(dir), {1.2F, 1.8F}) + Vec2{-0.8F, 3.6F};
    // The kinds follow the order of kDirections, from Friendly1 facing down to Friendly4 facing
    // right.
    Steer(PlaceAlly(Concat("Friendly", ++kind), cell), dir).mFirePro = 100;
    // Each ally gets a stone straight ahead to fire at, 3.5 columns or 5 rows further out.
    PlaceBlock("Stone1", cell + Scaled(Along(dir), {3.5F, 5}), ObstacleType::Stone);
  }
  // A fifth ally is stunned through its own StopMove, so no enemy has to bring it about.
  auto& stunned = PlaceAlly("Friendly2", kMiddle + Vec2{2, -2}).Require<FriendlyMoveAndFire>();
  stunned.Start(stunned.StopMove());
  game.Run(0.55);
  shoot("allies");
}

SHOTS(special_re_attack) {
  OpenField(game);
  Object& tank = PlaceEnemy("ReAttackHeavyTank", kMiddle + Vec2{0, 6});
  Steer(tank, DirCode::Left);
  game.Run(1);
  ShootAt(tank);
  game.Run(0.5);
  shoot("special_re_attack");
}

SHOTS(special_jump) {
  OpenField(game);
  Object& tank = PlaceEnemy("JumpLightTank", kMiddle + Vec2{0, 5});
  Steer(tank, DirCode::Right);
  // The moment at which the tank uses its skill is not fixed, so the times below count from there:
  // 0.25 s for the way up and 0.91 s for the way down.
  game.RunUntil([&] { return tank.Require<AmyTanksMoveAndFire>().isSkill; });
  game.Run(0.25);
  shoot("special_jump_up");
  game.Run(0.66);
  shoot("special_jump_down");
}

SHOTS(special_three_shots) {
  OpenField(game);
  Confront(game, "ThreeNormalTank", 7);
  game.Run(0.82);
  shoot("special_three_shots");
}

SHOTS(special_missile) {
  OpenField(game);
  Object& tank = PlaceEnemy("daodanMiddleTank", kMiddle + Vec2{2, 3});
  Steer(tank, DirCode::Right);
  game.RunUntil([&] { return tank.Require<AmyTanksMoveAndFire>().isSkill; });
  game.Run(0.25);
  shoot("special_missile_launch");
  // The strike is thus taken 3.45 s after the skill began.
  game.Run(3.2);
  shoot("special_missile_strike");
}

SHOTS(special_shields) {
  OpenField(game);
  Object& plain = PlaceEnemy("ProtectorHeavyTank", kMiddle + Vec2{-3, 2});
  Object& thorny = PlaceEnemy("ProtectorHeavyTank2", kMiddle + Vec2{1.5F, 6});
  Steer(plain, DirCode::Down);
  Steer(thorny, DirCode::Down);
  // Both shields are in one picture at different stages: it comes 0.7 s after the shot at the
  // thorny tank and 0.1 s after the one at the plain tank.
  game.Run(4.3);
  ShootAt(thorny);
  game.Run(0.6);
  ShootAt(plain);
  game.Run(0.1);
  shoot("special_shields");
}

SHOTS(special_flail) {
  OpenField(game);
  // Two walls of brick, in columns 5 and 8, stand on either side of the tank, which Confront puts
  // between them at {6.5, 16.5}.
  for (const float row : {15.0F, 16.0F, 17.0F, 18.0F}) {
    for (const float column : {5.0F, 8.0F}) PlaceBlock("Brick1", {column, row});
  }
  Confront(game, "CiBallHeavyTank", 5.5F);
  game.Run(0.95);
  shoot("special_flail");
}

SHOTS(special_laser) {
  OpenField(game);
  // A pinwheel, so that no beam covers another.
  for (const DirCode dir : kDirections) {
    const Vec2 ahead = Along(dir);
    // Steps ahead and a quarter turn to the left, then shifts the whole figure. Facing down gives
    // {7.7, 9} and facing right {7.7, 15}, so each beam leaves from its own corner and points away
    // from the others.
    const Vec2 cell = kMiddle + Scaled(ahead + Vec2{-ahead.y, ahead.x}, {2, 3}) + Vec2{-0.8F, 1};
    auto& tank = Steer(PlaceEnemy("JiguangHeavyTank", cell), dir).Require<AmyTanksMoveAndFire>();
    game.Frame();
    // Called directly, so the tanks fire even where the player is not in front of them. With one
    // frame run for each, the first is three frames ahead of the last.
    tank.OnFindPlayer();
  }
  game.Run(1.1);
  shoot("special_laser_warnings");
  game.Run(0.6);
  shoot("special_laser_beams");
}

SHOTS(laser_turrets) {
  OpenField(game);
  for (const Vec2 offset : {Vec2{3, 8}, {-4, 3}, {-2, -7}, {4, -2}}) {
    PlaceTurret("LaserBattery", kMiddle + offset);
  }
  // Both waits end when the thing itself appears, so 0.3 s counts from the first warning and 0.13
  // s from the first bolt.
  game.RunUntil([] { return Driver::IsShown("Warning(Clone)"); });
  game.Run(0.3);
  shoot("laser_turrets_warnings");
  game.RunUntil([] { return !Driver::All<AmyLaser>().empty(); });
  game.Run(0.13);
  shoot("laser_turrets_bolts");
}

SHOTS(turrets) {
  OpenField(game);
  PlaceTurret("BarrageBattery", kMiddle + Vec2{1, 7});
  // The head start lets both turrets charge in one picture: it is taken 5.3 s after the first was
  // placed and 2.4 s after the second.
  game.Run(2.9);
  PlaceTurret("Battery", kMiddle + Vec2{-1.5F, -3});
  game.Run(2.4);
  shoot("turrets_charging");
  game.Run(0.85);
  shoot("turrets_firing");
}

}  // namespace redoubt
