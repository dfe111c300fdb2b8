#pragma once

#include "game/data/player_data.h"
#include "game/enemies/enemy_bullet.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"
#include "game/framework/object_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {

// A battle on an empty field. The player waits in a corner, and survives whatever hits it.
class ArenaTest : public GameTest {
 protected:
  static constexpr Vec2 kMiddle{6, 12};
  static constexpr float kPlayerHp = 100;
  static constexpr std::string_view kShotSound = "敌人开火瞬间";

  ArenaTest() {
    StartBattle(game);
    PlacePlayer({0, 0});
    PlayerRecord().mHp = kPlayerHp;
  }

  // An enemy tank that keeps its direction, and by default its place.
  static AmyTanksMoveAndFire& Enemy(const std::string& name, Vec2 cell = kMiddle,
                                    DirCode dir = DirCode::Down, float speed = 0) {
    return Steer(PlaceEnemy(name, cell), dir, speed).Require<AmyTanksMoveAndFire>();
  }

  // Puts an instance of a template on top of something.
  static Object& DropOn(const Component& target, std::string_view path) {
    return *SpawnPooled(path, target.object().position(), Director().mAmyTankBG);
  }

  // Starts the stage anew, which returns everything to its pool in mid-life.
  void Rebuild() {
    QV_ObjectManager::Instance().UnSpawnAll();
    Director().ResetBarrier(true);
    game.RunUntil([] { return !Director().mLoading->active(); });
  }

  static Vec2 PlaceOf(const Component& thing) { return thing.object().position().xy(); }
  static bool Alive(const Component& thing) { return thing.object().active(); }
  static std::vector<AmyTankBullet*> Bullets() { return Driver::All<AmyTankBullet>(); }
  static float DamageToPlayer() { return kPlayerHp - PlayerRecord().mHp; }
  static void Freeze(bool frozen) { PlayerData::Instance().bPause = frozen; }
};

}  // namespace redoubt
