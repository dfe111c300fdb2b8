/*
 * Fires a ring of single bolts from the boss while clock A stands still.
 */
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/laser_bolt.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr int kBolts = 36;

}  // namespace

// A bolt every half second, once around the boss, counter-clockwise from straight down.
Routine LaserSweep(BossFire& boss) {
  // The sweep lasts 36 * 0.5 + 0.5 = 18.5 seconds, so a push of 8.3 can still let other skills
  // start during it.
  boss.mSkillBTime -= 8.3F;
  boss.mSkillCtime -= 8.3F;
  boss.ShowPose(BossFire::Pose::Skill);
  for (int i = 0; i < kBolts; ++i) {
    // Steps of 10 degrees: i = 0 gives -90, i = 9 gives 0.
    const double radians = 2 * std::numbers::pi * (i - kBolts / 4.0) / kBolts;
    const Vec2 direction{static_cast<float>(std::cos(radians)),
                         static_cast<float>(std::sin(radians))};
    PlaySound("BOSS线条激光子弹瞬间音效");
    FireLaserBolt(boss.layer(), "BossBullet/" + boss.mSkillABulletName, boss.position(), direction,
                  boss.damage());
    co_await Seconds(0.5);
  }
  co_await Seconds(0.5);
  boss.mCanSkillATimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
