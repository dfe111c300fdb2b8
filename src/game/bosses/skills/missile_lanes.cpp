#include "game/battle/director.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Has the director send missiles down five of six lanes.
Routine MissileLanes(BossFire& boss) {
  boss.mSkillBTime -= 8.3F;
  boss.mSkillCtime -= 8.3F;
  boss.ShowPose(BossFire::Pose::Skill);
  CreateMap::instance->CreateDaoDanSkill();
  co_await Seconds(0.5);
  boss.mCanSkillATimeRun = true;
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
