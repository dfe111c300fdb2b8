#include "engine/content/schema.h"
#include "game/bosses/skills/skills.h"

namespace redoubt {

// Boss 5, the jellyfish. It opens with its storm orbs.
class AmyBoss5Fire : public SwingingColumnBoss {
 public:
  AmyBoss5Fire() : SwingingColumnBoss({.a = 27}) {}

  Routine SkillA() override { return StormOrbs(*this); }
  Routine SkillB() override { return BombBalls(*this); }

 private:
  void RewindClockA() override { mSkillATime = DrawFreshClock(); }
};

COMPONENT(AmyBoss5Fire) { INHERITS(SwingingColumnBoss); }

}  // namespace redoubt
