/*
 * Warns for a second, then fires a column and holds the pose for another. The skill starts once
 * its clock, which gains frame time while mCanSkillCTimeRun is set, reaches mSkillCInterval.
 */
#include "game/bosses/shots/swinging_column.h"
#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/time.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

COMPONENT(SwingingColumnBoss) {
  INHERITS(BossFire);
  FIELDS(mColumnWarning);
}

// A second of charging, and a column that swings across the ground below the boss.
Routine SwingingColumnBoss::SkillC() {
  mSkillBTime -= 2.5F;
  mSkillCtime -= 2.5F;
  ShowPose(Pose::Charge);
  mColumnWarning->Play("Warn");
  co_await Seconds(1);

  ShowPose(Pose::Skill);
  FireLaserColumn(layer(), mSkillCBulletName, position() + kBrow, AmyBoss2LaserColumn::kStartAngle,
                  damage());
  co_await Seconds(1);
  ShowPose(Pose::Move);
}

void SwingingColumnBoss::Rearm() {
  BossFire::Rearm();
  mCanSkillCTimeRun = false;
}

void SwingingColumnBoss::AdvanceClockC() {
  if (mCanSkillCTimeRun) mSkillCtime += Time::Delta();
}

void SwingingColumnBoss::TestClockC() {
  if (mSkillCtime < mSkillCInterval) return;
  // Subtracting instead of zeroing keeps the overshoot: an interval of 10 and a clock of 10.02
  // leave 0.02.
  mSkillCtime -= mSkillCInterval;
  Start(SkillC());
}

}  // namespace redoubt
