/*
 * Fills skill slots A and B with shared routines and leaves the rest to SwingingColumnBoss, with
 * the default starting clocks.
 */
#include "engine/content/schema.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Boss 2, the crab.
class Amy2BossFire : public SwingingColumnBoss {
 public:
  Amy2BossFire() : SwingingColumnBoss(StartingClocks{}) {}

  Routine SkillA() override { return SeekingBalls(*this); }
  Routine SkillB() override { return BombBalls(*this); }
};

COMPONENT(Amy2BossFire) { INHERITS(SwingingColumnBoss); }

}  // namespace redoubt
