/*
 * Adds a fourth skill, with its own clock, to the three that BossFire runs.
 */
#include "game/bosses/boss_4.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/system/time.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

COMPONENT(AmyBoss4Fire) {
  INHERITS(BossFire);
  FIELDS(mSkillDBulletName, mSkillDInterval);
}

Routine AmyBoss4Fire::SkillA() { return LaserSweep(*this); }
Routine AmyBoss4Fire::SkillB() { return BombBalls(*this); }

Routine AmyBoss4Fire::SkillC() {
  Log::Warning("SkillC ======");
  co_await AimedColumn(*this);
}

void AmyBoss4Fire::Rearm() {
  BossFire::Rearm();
  mCanSkillDTimeRun = true;
}

void AmyBoss4Fire::RunClockD() {
  if (mCanSkillDTimeRun) mSkillDtime += Time::Delta();
  // The clock begins at 19, so with the default interval of 6 skill D starts on the first run. It
  // then stays at 0 until Rearm.
  if (mSkillDtime < mSkillDInterval) return;
  mCanSkillDTimeRun = false;
  mSkillDtime = 0;
  Start(SkillD());
}

}  // namespace redoubt
