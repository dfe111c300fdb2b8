#pragma once

#include "game/bosses/boss_fire.h"

namespace redoubt {

// Boss 4, the saucer: boss 1's skills, and a fourth with which it opens.
class AmyBoss4Fire : public BossFire {
 public:
  std::string mSkillDBulletName;
  float mSkillDInterval = 6;
  float mSkillDtime = 19;
  bool mCanSkillDTimeRun = true;

  AmyBoss4Fire() : BossFire({}) {}

  Routine SkillA() override;
  Routine SkillB() override;
  Routine SkillC() override;
  Routine SkillD();

 private:
  // Its clocks carry on from one placement to the next.
  void OnEnable() override { Rearm(); }
  void Rearm() override;
  void RunClockD() override;
};

}  // namespace redoubt
