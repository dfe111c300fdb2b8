/*
 * Fires four orbs, one per frame, each from the boss's position in that frame towards a random
 * point of the map.
 */
#include "game/battle/director.h"
#include "game/bosses/shots/storm_orb.h"
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {

// A storm orb for each quarter of the field.
Routine StormOrbs(BossFire& boss) {
  constexpr int kOrbs = 4;
  // Takes off the second that the routine waits at the end, so skills B and C fall due that much
  // later.
  boss.mSkillBTime -= 1;
  boss.mSkillCtime -= 1;
  boss.ShowPose(BossFire::Pose::Skill);
  for (int i = 0; i < kOrbs; ++i) {
    const Vec2 from = boss.position();
    const Vec2 offset = CreateMap::instance->RandomOnePos().xy() - from;
    SpawnBossShot(boss.layer(), boss.mSkillABulletName, from)
        .Require<AmyBoss5LaserBallMove>()
        .OnInit(from.x, from.y, offset.x, offset.y);
    co_await NextFrame();
  }
  co_await Seconds(1);
  boss.mCanSkillATimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
