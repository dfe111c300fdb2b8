/*
 * Pictures the skills of the bosses by making one of a boss's clocks due and letting a set time
 * pass. OpenArena stages the battle once; ShootSkills then goes through kMoments, and for each one
 * StageBoss clears the field and puts up a fresh boss, so that no picture shows what is left of
 * the one before. The scripts for aim and defeat build on the same staging.
 */
#include <array>

#include "game/battle/collision_world.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_move.h"
#include "game/framework/object_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/boss_staging.h"
#include "playtest/shots.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

using enum BossClock;

constexpr Vec2 kBossCell{6.5F, 16};

struct Moment {
  int boss;
  BossClock clock;
  // Counted from when the clock is made due, unless `after` is set.
  double seconds;
  const char* name;
  const char* after = nullptr;  // The seconds count from when this object shows.
};

// The boss and the name together make the picture's name, as in boss5_storm_columns, so no two
// entries may share both.
constexpr auto kMoments = std::to_array<Moment>({
    {1, Fire, 1.18, "fire"},
    {1, A, 2.8, "sweep"},
    {1, B, 0.45, "bombs"},
    {1, B, 1.75, "bomb_blasts"},
    {1, C, 0.6, "charge"},
    {1, C, 1.5, "column"},
    {2, Fire, 1.18, "fire"},
    {2, A, 2.3, "burst_balls"},
    {2, B, 0.45, "bombs"},
    {2, C, 0.8, "charge"},
    {2, C, 1.7, "column"},
    {3, Fire, 1.18, "fire"},
    {3, A, 16.3, "sweep"},
    {3, B, 2.3, "laser_balls"},
    {3, C, 0.6, "laser_warning"},
    {3, C, 3.2, "laser"},
    {4, Fire, 1.18, "fire"},
    {4, A, 7.3, "sweep"},
    {4, B, 0.45, "bombs"},
    {4, C, 0.6, "charge"},
    {4, C, 1.5, "column"},
    {4, D, 5, "slow_orbs", "Blades"},
    {5, Fire, 1.18, "fire"},
    {5, A, 2.5, "storm_orbs"},
    {5, A, 1.5, "storm_columns", "Warning(Clone)"},
    {5, B, 0.45, "bombs"},
    {5, C, 0.8, "charge"},
    {5, C, 1.7, "column"},
    {6, Fire, 1.18, "fire"},
    {6, A, 0.4, "lanes"},
    {6, A, 3.5, "missiles"},
    {6, B, 2.3, "laser_balls"},
    {6, C, 1.5, "laser"},
});

void OpenArena(Driver& game, int map_id) {
  StartBattle(game,
              DrawMap({".BB........BB.", ".SS........SS.", "", "", "", "", "..GG......GG..", "", "",
                       "", "", ""}),
              {.mapId = map_id});
  // One battle has to last through all the pictures of a script. Bosses 1 to 3 take sixteen
  // moments, each 3 s plus its own time, or about 86 s in all.
  PlayerRecord().SetProtectorZhao(true, 1000);
  PlayerRecord().mHp = 1000;
  PlacePlayer({6, 9});
}

// Clears the last boss and its shots away, and puts up one that stands and waits.
BossFire& StageBoss(Driver& game, int number) {
  // Walks a copy, as returning an object to the pool may change the list of children. Each one
  // leaves the collision world first, so that nothing pooled is still hit there.
  for (Object* object : std::vector(Director().mAmyTankBG->children())) {
    MyCollider2DClass::Instance().RemoveMover(*object);
    ReturnToPool(*object);
  }
  Object& boss = PlaceBoss(number, kBossCell);
  // Without speed the boss stays at kBossCell, which the framing and the aim script count on.
  boss.Require<AmyBossMove>().mSpeed = 0;
  auto& fire = Calm(boss.Require<BossFire>());
  game.Run(1);
  return fire;
}

void ShootSkills(Driver& game, const Shoot& shoot, int first_boss, int last_boss) {
  for (const Moment& moment : kMoments) {
    if (moment.boss < first_boss || moment.boss > last_boss) continue;
    // StageBoss has run its full second before the clock is made due, so that second is not part
    // of the moment's time.
    MakeDue(StageBoss(game, moment.boss), moment.clock);
    if (moment.after != nullptr) game.RunUntil([&] { return Driver::IsShown(moment.after); });
    game.Run(moment.seconds);
    shoot(Concat("boss", moment.boss, "_", moment.name));
    game.Run(2);
  }
}

}  // namespace

SHOTS(bosses_1_to_3) {
  OpenArena(game, 2);
  ShootSkills(game, shoot, 1, 3);
}

SHOTS(bosses_4_to_6) {
  OpenArena(game, 52);
  ShootSkills(game, shoot, 4, 6);
}

SHOTS(boss_aim) {
  OpenArena(game, 2);
  int quadrant = 0;
  // One cell in each quadrant around the boss at {6.5, 16}: above right, above left, below left
  // and below right.
  for (const Vec2 cell : {Vec2{10, 21}, {3, 19}, {3, 11}, {10, 9}}) {
    PlacePlayer(cell);
    MakeDue(StageBoss(game, 1), C);
    game.Run(0.6);
    shoot(Concat("boss_aim", ++quadrant, "_warning"));
    // Brings the total to 1.5 s, the same as for boss 1's column in kMoments.
    game.Run(0.9);
    shoot(Concat("boss_aim", quadrant, "_beam"));
  }
}

SHOTS(boss_defeat) {
  OpenArena(game, 2);
  auto& boss = StageBoss(game, 1).Require<AmyBossData>();
  // Leaves one point of health, which the second hit takes: from 500, the hits are 499 and 1.
  boss.BePlayerAtt(boss.mHp - 1);
  game.Run(0.1);
  shoot("boss_wounded");
  boss.BePlayerAtt(1);
  game.Run(0.25);
  shoot("boss_defeat");
}

}  // namespace redoubt
