#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class AnimationPlayer;

// The skill cycle of every boss. The normal fire and the skills A, B and C each have a clock that
// runs while the routine is idle and starts it on reaching its interval. Routines run side by
// side, and push each other's clocks back.
class BossFire : public Component {
 public:
  enum class Pose { Move, Fire, Charge, Skill };

  Pose mState = Pose::Move;
  Pose mLastState = Pose::Move;  // The pose last shown.
  Ref<Object> mMove;             // The displays of the four poses.
  Ref<Object> mFire;
  Ref<Object> mStoring;
  Ref<Object> mSkill;

  // Templates under "BossBullet/".
  std::string mNormalAttBulletName;
  std::string mSkillABulletName;
  std::string mSkillBBulletName;
  std::string mSkillCBulletName;

  float mFireInterval = 2;
  float mSkillAInterval = 6.5F;
  float mSkillBInterval = 6.5F;
  float mSkillCInterval = 6;

  float mFireTime = 1.9F;
  float mSkillATime = 0;
  float mSkillBTime = 0;
  float mSkillCtime = 0;

  // A clock runs while its flag is set; its routine sets the flag again as it ends.
  bool mCanFireTimeRun = true;
  bool mCanSkillATimeRun = true;
  bool mCanSkillBTimeRun = true;
  bool mCanSkillCTimeRun = true;

  bool bCheck = true;  // The next enemy freeze has yet to reset the cycle.

  Routine NormalFire();
  virtual Routine SkillA() = 0;
  virtual Routine SkillB() = 0;
  virtual Routine SkillC() = 0;
  void JudgeState();
  // Takes off the field what must not outlive the boss.
  virtual void OnFree() {}

  // What the skills are made of.
  Vec2 position() const { return object().position().xy(); }
  Object* layer() const { return object().parent(); }
  float damage() const;
  // The pose of the normal fire wins over a skill's.
  void ShowPose(Pose pose);
  void HoldStill();
  void Release();

 protected:
  // Where the skill clocks start, at a placement and after a freeze.
  struct StartingClocks {
    float a = 0;
    float b = 0;
    float c = 5;
  };

  explicit BossFire(StartingClocks clocks);

  void OnEnable() override { Restart(); }
  // Restart sets the skill clocks as well; Rearm leaves them.
  void Restart();
  virtual void Rearm();

  // The steps of the cycle in which bosses differ.
  virtual void RewindClockA();
  virtual void AdvanceClockC();
  virtual void TestClockC();
  virtual void RunClockD() {}
  // A way to rewind a clock: to a whole number of seconds from 0 to 2.
  static float DrawFreshClock();

 private:
  void OnFrame() override;
  void Freeze();
  void AnimatePoses(bool animate);

  StartingClocks starting_clocks_;
};

// Bosses 2 and 5. Their clock C never runs: a short enough interval opens the fight with skill C,
// the swinging column, and brings it back after each freeze.
class SwingingColumnBoss : public BossFire {
 public:
  Ref<AnimationPlayer> mColumnWarning;  // Plays "Warn" before the column.

  Routine SkillC() override;

 protected:
  using BossFire::BossFire;

 private:
  void Rearm() override;
  void AdvanceClockC() override;
  void TestClockC() override;
};

// Bosses 3 and 6. Their skill C is the swinging laser, which does not outlive them.
class SwingingLaserBoss : public BossFire {
 public:
  Ref<Object> skillCObject;  // The laser, while it is out.

  Routine SkillC() override;
  void OnFree() override;

 protected:
  using BossFire::BossFire;
};

}  // namespace redoubt
