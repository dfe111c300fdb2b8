#include "engine/core/log.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Five laser balls, half a second apart, all around the boss.
Routine LaserBalls(BossFire& boss) {
  constexpr int kBalls = 5;
  boss.mSkillATime -= 1;
  boss.mSkillCtime -= 1;
  boss.ShowPose(BossFire::Pose::Skill);
  for (int i = 0; i < kBalls; ++i) {
    Log::Warning("bbbbbbbbbbbbbbbbbbbbb");
    ThrowBallAtRandom(boss);
    co_await Seconds(0.5);
  }
  co_await Seconds(0.3);
  boss.mCanSkillBTimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
