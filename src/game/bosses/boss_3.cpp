#include "engine/content/schema.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Boss 3, the beetle. It opens with its swinging laser.
class AmyBoss3Fire : public SwingingLaserBoss {
 public:
  AmyBoss3Fire() : SwingingLaserBoss({.a = 3.5F, .c = 9}) {}

  Routine SkillA() override { return LaserSweep(*this); }
  Routine SkillB() override { return LaserBalls(*this); }
};

COMPONENT(AmyBoss3Fire) { INHERITS(BossFire); }

}  // namespace redoubt
