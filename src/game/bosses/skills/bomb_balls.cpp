#include "game/bosses/skills/skills.h"

namespace redoubt {

// Six magnetic bombs at once, all around the boss.
Routine BombBalls(BossFire& boss) {
  constexpr int kBombs = 6;
  boss.mSkillATime -= 1;
  boss.mSkillCtime -= 1;
  boss.ShowPose(BossFire::Pose::Skill);
  for (int i = 0; i < kBombs; ++i) ThrowBallAtRandom(boss);
  co_await Seconds(0.5);
  boss.mCanSkillBTimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
