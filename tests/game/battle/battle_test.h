#pragma once

#include <string>
#include <vector>

#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/shots/shot.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/object_manager.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/tank/player_tank.h"
#include "game/player/tank/player_tank_data.h"
#include "game/ui/battle/win_panel.h"
#include "platform/headless_platform.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {

// What the tests of the battlefield share.
class BattleTest : public GameTest {
 protected:
  // A map of brick rows or the like, with `rows` lying above the four home rows.
  static MapConfig MapAboveHome(std::vector<std::string> rows) {
    rows.resize(rows.size() + 4);
    return DrawMap(std::move(rows));
  }

  // A map whose spawn cells lie along the top, far apart.
  static MapConfig MapWithSpawnCells() {
    std::vector<std::string> rows(grid::kRows);
    rows[1] = rows[5] = "E  E  E  E  E";
    return DrawMap(rows);
  }

  static MyCollider2DClass& World() { return MyCollider2DClass::Instance(); }
  static PlayerData& Player() { return PlayerData::Instance(); }

  // These land a shot on `target` and let it take effect.
  void Shoot(const Object& target, PlayerBulletType type, float damage = 1) {
    Land<PlayerBulletData>("PlayerTanksBullet/PlayerBullet1", target, type, damage);
  }
  void Shoot(const Object& target, AmyBulletType type, float damage = 1) {
    Land<AmyBulletData>("AmyTanksBullet/Shell", target, type, damage);
  }

  // The win panel's two ways on.
  void Restart() {
    Director().winLose->Restart();
    game.Frame();
  }
  void Next() {
    Director().winLose->Next();
    game.Frame();
  }

 private:
  template <class Record, class Type>
  void Land(const char* path, const Object& target, Type type, float damage) {
    Record& record = *SpawnPooled<Record>(path, target.position(), Director().mAmyTankBG);
    record.mType = type;
    record.mDamage = damage;
    record.template Require<StraightShot>().Launch(target.position().xy(), DirCode::Up, 0);
    game.Frame();
    ReturnToPool(record.object());
    game.Frame();
  }
};

}  // namespace redoubt
