#pragma once

#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/framework/object_manager.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/win_panel.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {

// A test of the things that lie on the battlefield, with targets that keep still.
class FieldTest : public GameTest {
 protected:
  static Object& Pin(Object& tank) {
    tank.Require<RoamingTank>().mSpeed = 0;
    tank.Require<RoamingTank>().mAttTimeInterval = 1e6F;
    return tank;
  }

  static AmyTanksData& PlaceTarget(Vec2 cell, float hp = 1) {
    auto& record = Pin(PlaceEnemy("GreenNormalTank", cell)).Require<AmyTanksData>();
    record.mHp = hp;
    return record;
  }

  static void Shoot(Vec2 cell, DirCode dir, PlayerBulletType type = PlayerBulletType::Normal) {
    const Vec2 from = grid::PointOf(cell).xy();
    auto* bullet =
        SpawnPooled<NormalBullet>("PlayerTanksBullet/PlayerBullet1", from, Director().mPlayerBG);
    bullet->Launch(from, dir);
    bullet->Require<PlayerBulletData>().mType = type;
    bullet->Require<PlayerBulletData>().mDamage = 1;
  }

  // How many objects of a template are in the scene.
  static int Count(const std::string& name) { return static_cast<int>(Made(name).size()); }

  // Wins, and goes on to a stage with this map.
  void NextStage(const MapConfig& map = DrawMap()) {
    UseMap(Director().curMapId + 1, map);
    Director().Win();
    Director().winLose->Next();
    ASSERT_TRUE(game.RunUntil([] { return !Director().isWin; }));
    game.Frames(2);
  }
};

}  // namespace redoubt
