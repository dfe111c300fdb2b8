/*
 * Fills the three skill slots with shared skill routines and leaves their timing to BossFire,
 * which gets no starting clocks of its own.
 */
#include "engine/content/schema.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Boss 1, the cyclops.
class AmyBossFire : public BossFire {
 public:
  AmyBossFire() : BossFire({}) {}

  Routine SkillA() override { return LaserSweep(*this); }
  Routine SkillB() override { return BombBalls(*this); }
  Routine SkillC() override { return AimedColumn(*this); }
};

COMPONENT(AmyBossFire) { INHERITS(BossFire); }

}  // namespace redoubt
