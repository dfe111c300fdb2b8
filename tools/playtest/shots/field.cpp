// What lies on the battlefield and what blows up there.

#include "game/battle/effects/blasts.h"
#include "game/battle/hazards/drum.h"
#include "game/battle/hazards/mine.h"
#include "game/enemies/roaming_tank.h"
#include "game/player/pickups/coin_drops.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/shots.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

constexpr int kSecondChapterMap = 52;

// A battle whose exit stays shut, with the camera on the middle of the field.
CreateMap& Arena(Driver& game, Vec2 player_cell, int map_id = 2) {
  CreateMap& director = StartBattle(game, DrawMap(), {.mapId = map_id});
  director.bAllInit = false;
  // The frame between the two placements makes the scene update once with the tank at mid-field.
  // Going straight to `player_cell` would skip that update.
  PlacePlayer({7.3F, 14});
  game.Frame();
  PlacePlayer(player_cell);
  return director;
}

SHOTS(field_items) {
  CreateMap& director = Arena(game, {6.5F, 8});
  for (int i = 0; i < std::ssize(director.ItemPrefabs); ++i) {
    PlaceItem(i, Vec2{3.5F, 20} + Scaled(PlaceInRows(i, 4), {2.2F, -2.2F}));
  }
  for (int i = 0; i < 6; ++i) {
    director.CreateGrassEx("Grass1", Vec2{2, 10} + PlaceInRows(i, 3));
  }
  director.CreateDrum("Drum1", {6, 11});
  director.CreateStabballObstacles("Stabball", {8, 11}, ObstacleType::SpikedBall, 1);
  ScatterCoins(director.mAmyTankBG, grid::PointOf({3, 6}).xy(), 8, 120, 1);
  game.Run(1.5);
  // Made last, so the picture catches it 0.3 seconds old, while the items and coins have had 1.8
  // seconds.
  director.CreateElectroTornado("ElectroTornado", 480, -450, 0);
  game.Run(0.3);
  shoot("field_items");
}

SHOTS(field_mine) {
  CreateMap& director = Arena(game, {6, 12});
  for (const float column : {5.0F, 6.0F, 7.0F}) PlaceBlock("Brick1", {column, 16});
  PlaceBlock("Stone1", {3, 12}, ObstacleType::Stone);
  for (const float column : {8.0F, 9.0F}) director.CreateGrassEx("Grass1", {column, 12});
  PlayerRecord().SetDiLeiCount(1);
  director.CreatMine();
  PlacePlayer({7.2F, 7});
  // Sets the mine off directly, so no enemy has to drive over it. The three pictures then come
  // 2.45, 3.3 and 3.7 seconds after this call.
  Driver::All<Mine>().front()->TankEnterBomb();
  game.Run(2.45);
  shoot("field_mine_warning");
  game.Run(0.85);
  shoot("field_mine_blast");
  game.Run(0.4);
  shoot("field_mine_flames");
}

SHOTS(field_drums) {
  CreateMap& director = Arena(game, {6, 7}, kSecondChapterMap);
  for (int column = 3; column < 11; ++column)
    PlaceBlock("Brick1", {static_cast<float>(column), 15});
  // Columns 5 to 7 are neighbours, while the drum in column 10 stands apart behind two free cells.
  for (const float column : {5.0F, 6.0F, 7.0F, 10.0F}) director.CreateDrum("Drum1", {column, 14});
  game.Frames(2);
  Driver::All<DrumBeAttData>().front()->mHp = 0;
  game.Run(0.12);
  shoot("field_drums_flash");
  game.Run(0.3);
  shoot("field_drums_smoke");
}

SHOTS(field_blasts) {
  CreateMap& director = Arena(game, {6.5F, 4.5F});
  // Each row is one kind, at four ages.
  for (int age = 0; age < 4; ++age) {
    // Starts again for each age, so the kinds fall in rows 20, 17, 14, 11 and 8. Four frames pass
    // after each column, so in the picture the blasts at column 10.5 are 16 frames old, and those
    // at 7.9, 5.3 and 2.7 are 12, 8 and 4.
    float row = 20;
    for (const Blast kind :
         {Blast::Base, Blast::Tank, Blast::Obstacle, Blast::Ground, Blast::Landing}) {
      SpawnBlast(kind, grid::PointOf({10.5F - 2.6F * static_cast<float>(age), row}),
                 director.mObstacleBG);
      row -= 3;
    }
    game.Frames(4);
  }
  shoot("field_blasts");
}

SHOTS(field_strike) {
  Arena(game, {6, 9});
  PlaceEnemy("daodanMiddleTank", {9, 14}).Require<RoamingTank>().mSpeed = 0;
  PlayerRecord().SetProtectorZhao(true, 60);
  // Waits for the object itself instead of a fixed time, which keeps the pictures in step with
  // whenever the missile appears.
  game.RunUntil([] { return Driver::IsShown("Missile"); });
  game.Run(0.25);
  shoot("field_strike_launch");
  game.RunUntil([] { return Driver::IsShown("Yujin(Clone)"); });
  game.Run(1);
  // The tank leaves its cell one second after `Yujin(Clone)` is shown. The next pictures come 1.35
  // and 1.65 seconds after this move.
  PlacePlayer({7.5F, 5});
  game.Run(1.35);
  shoot("field_strike_fall");
  game.Run(0.3);
  shoot("field_strike_impact");
}

SHOTS(field_lanes) {
  Arena(game, {6.5F, 5}, kSecondChapterMap).CreateDaoDanSkill();
  game.Run(1);
  shoot("field_lanes_warning");
  game.Run(2.4);
  shoot("field_lanes_missiles");
}

}  // namespace
}  // namespace redoubt
