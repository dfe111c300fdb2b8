/*
 * Fills skill slots A and B; clock A starts at 12, but each rewind sets it to a newly drawn value
 * instead.
 */
#include "engine/content/schema.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Boss 6, the warlord.
class AmyBoss6Fire : public SwingingLaserBoss {
 public:
  AmyBoss6Fire() : SwingingLaserBoss({.a = 12}) {}

  Routine SkillA() override { return MissileLanes(*this); }
  Routine SkillB() override { return LaserBalls(*this); }

 private:
  void RewindClockA() override { mSkillATime = DrawFreshClock(); }
};

COMPONENT(AmyBoss6Fire) { INHERITS(BossFire); }

}  // namespace redoubt
