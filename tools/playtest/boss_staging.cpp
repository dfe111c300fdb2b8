/*
 * Writes a boss's timers directly, so that a caller can hold its routines back or set one off. A
 * routine is due when its timer has climbed to its interval.
 */
#include "playtest/boss_staging.h"

#include "game/bosses/boss_4.h"

namespace redoubt {

BossFire& Calm(BossFire& boss) {
  constexpr float kFarBehind = -1000;
  boss.mFireTime = boss.mSkillATime = boss.mSkillBTime = boss.mSkillCtime = kFarBehind;
  // Only this boss has a fourth skill; for others Get gives null.
  if (auto* fourth = boss.Get<AmyBoss4Fire>()) fourth->mSkillDtime = kFarBehind;
  return boss;
}

const bool& MakeDue(BossFire& boss, BossClock clock) {
  switch (clock) {
    case BossClock::A:
      boss.mSkillATime = boss.mSkillAInterval;
      return boss.mCanSkillATimeRun;
    case BossClock::B:
      boss.mSkillBTime = boss.mSkillBInterval;
      return boss.mCanSkillBTimeRun;
    case BossClock::C:
      boss.mSkillCtime = boss.mSkillCInterval;
      return boss.mCanSkillCTimeRun;
    case BossClock::D: {
      auto& fourth = boss.Require<AmyBoss4Fire>();
      fourth.mSkillDtime = fourth.mSkillDInterval;
      return fourth.mCanSkillDTimeRun;
    }
    case BossClock::Fire:
      break;
  }
  // Only the normal fire gets here, as each skill returns above.
  boss.mFireTime = boss.mFireInterval;
  return boss.mCanFireTimeRun;
}

}  // namespace redoubt
