#include "game/battle/director.h"
#include "game/bosses/shots/burst_ball.h"
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {

// Three burst balls, a second apart, each to a cell near the player's tank.
Routine SeekingBalls(BossFire& boss) {
  constexpr int kBalls = 3;
  boss.mSkillBTime -= 1;
  boss.mSkillCtime -= 1;
  boss.ShowPose(BossFire::Pose::Skill);
  for (int i = 0; i < kBalls; ++i) {
    const Vec3 target = CreateMap::instance->RandomOnePosNearPlayer();
    const Vec2 from = boss.position();
    SpawnBossShot(boss.layer(), boss.mSkillABulletName, from)
        .Require<AmyBoss2LaserBall>()
        .SetData(target, from.x, from.y);
    co_await Seconds(1);
  }
  boss.mCanSkillATimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
