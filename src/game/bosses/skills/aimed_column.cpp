#include "game/bosses/boss_data.h"
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/laser_column.h"
#include "game/enemies/shots/warning_line.h"
#include "game/framework/audio_manager.h"

namespace redoubt {

// The boss stands, takes aim at the player's tank, and a second later fires a column that way.
Routine AimedColumn(BossFire& boss) {
  boss.HoldStill();
  boss.mSkillBTime -= 2.5F;
  boss.mSkillCtime -= 2.5F;
  boss.ShowPose(BossFire::Pose::Charge);
  const Aim aim = AimAt(boss.position(), boss.Require<AmyBossData>().mPlayerTank->position().xy());
  WarnOfAimedColumn(boss.layer(), aim, kBrow);
  co_await Seconds(1);

  boss.ShowPose(BossFire::Pose::Skill);
  PlaySound(kLaserColumnClip);
  FireLaserColumn(boss.layer(), boss.mSkillCBulletName, boss.position() + kBrow,
                  BeamAngle(aim.direction), boss.damage());
  co_await Seconds(1);

  boss.mCanSkillCTimeRun = true;
  boss.Release();
  boss.ShowPose(BossFire::Pose::Move);
}

}  // namespace redoubt
