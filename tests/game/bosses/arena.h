#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/system/time.h"
#include "game/battle/director.h"
#include "game/battle/shots/shot.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_fire.h"
#include "game/bosses/boss_move.h"
#include "game/framework/object_manager.h"
#include "game/player/tank/player_tank_data.h"
#include "playtest/boss_staging.h"
#include "playtest/staging.h"
#include "support/game_test.h"

namespace redoubt {

// An empty field with a shielded player's tank. It notes every shot that appears among the enemies.
class Arena : public GameTest {
 protected:
  struct Sighting {
    double time;
    Vec2 position;
    float angle;
    Ref<Object> object;
  };

  Arena() {
    StartBattle(game);
    PlayerRecord().SetProtectorZhao(true, 1000);
  }

  static Object* layer() { return Director().mAmyTankBG; }
  static void MoveTankTo(Vec2 point) { PlayerRecord().Require<Mover>().PlaceAt(point); }

  // A boss that stands where it is put.
  static BossFire& PutBoss(int number, Vec2 at = {0, 600}) {
    Object& boss = *Director().PlaceBoss(Concat("Boss", number), at);
    boss.Require<AmyBossMove>().mSpeed = 0;
    return boss.Require<BossFire>();
  }

  static Object& Only(const std::string& name) {
    const std::vector<Object*> found = Made(name);
    EXPECT_EQ(found.size(), 1U) << name;
    return *found.at(0);
  }

  void Watch(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      game.Frame();
      now_ += Time::kStep;
      std::map<Object*, float> ages;
      for (Object* object : layer()->children()) {
        if (!object->active()) continue;
        // A shot can be returned and handed out again within one frame.
        const auto* shot = object->Get<Shot>();
        const float age = ages[object] = shot != nullptr ? shot->mFlyTime : 0;
        if (ages_.contains(object) && ages_[object] <= age) continue;
        seen[object->name().substr(0, object->name().find('('))].push_back(
            {now_, object->position().xy(), object->rotation().z, object});
      }
      ages_ = ages;
    }
  }

  std::map<std::string, std::vector<Sighting>> seen;  // By template.

 private:
  double now_ = 0;
  std::map<Object*, float> ages_;
};

}  // namespace redoubt
