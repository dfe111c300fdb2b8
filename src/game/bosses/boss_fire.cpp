/*
 * Runs a boss's attacks from clocks. An unpaused frame advances the clocks, starts the routine of
 * each one that has reached its interval, and then shows the pose that the routines asked for. A
 * clock is stopped and rewound as its routine starts, and the routine sets the flag again at its
 * end. A pause stops the routines and puts the skill clocks back to their starting values.
 */
#include "game/bosses/boss_fire.h"

#include <array>

#include "engine/content/schema.h"
#include "engine/draw/animation_player.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/bosses/boss_data.h"
#include "game/bosses/boss_move.h"
#include "game/data/player_data.h"

namespace redoubt {
namespace {

// Clock C stands here while its skill runs.
constexpr float kHeldClockC = 5;

// Whole seconds, with the upper bound left out: a fire rest is 3, 4 or 5, a skill rest 5 to 8.
float DrawSeconds(int min, int end) {
  return static_cast<float>(Random::FromClock().Range(min, end));
}
float DrawFireRest() { return DrawSeconds(3, 6); }
float DrawSkillRest() { return DrawSeconds(5, 9); }

}  // namespace

COMPONENT(BossFire) {
  FIELDS(mMove, mFire, mStoring, mSkill);
  FIELDS(mNormalAttBulletName, mSkillABulletName, mSkillBBulletName, mSkillCBulletName);
  FIELDS(mFireInterval, mSkillAInterval, mSkillBInterval, mSkillCInterval);
}

BossFire::BossFire(StartingClocks clocks)
    : mSkillATime(clocks.a),
      mSkillBTime(clocks.b),
      mSkillCtime(clocks.c),
      starting_clocks_(clocks) {}

void BossFire::OnFrame() {
  if (PlayerData::Instance().bPause) {
    // Freeze clears bCheck, so it runs on the first paused frame and not on those after it.
    if (bCheck) Freeze();
    return;
  }
  if (!bCheck) AnimatePoses(true);
  bCheck = true;

  if (mCanFireTimeRun) mFireTime += Time::Delta();
  if (mCanSkillATimeRun) mSkillATime += Time::Delta();
  if (mCanSkillBTimeRun) mSkillBTime += Time::Delta();
  AdvanceClockC();

  if (mFireTime >= mFireInterval) {
    mCanFireTimeRun = false;
    mFireTime -= DrawFireRest();
    Start(NormalFire());
  }
  if (mSkillATime >= mSkillAInterval) {
    mCanSkillATimeRun = false;
    RewindClockA();
    Start(SkillA());
  }
  if (mSkillBTime >= mSkillBInterval) {
    mCanSkillBTimeRun = false;
    // The rewind sets the next wait: 6.5 less a rest of 7 leaves -0.5, and the clock then needs 7
    // seconds of running to start the skill again. The test above does not look at the flag, so
    // the rewind also keeps the skill from starting twice.
    mSkillBTime -= DrawSkillRest();
    Start(SkillB());
  }
  TestClockC();
  RunClockD();
  JudgeState();
}

void BossFire::RewindClockA() { mSkillATime -= DrawSkillRest(); }

float BossFire::DrawFreshClock() { return DrawSeconds(0, 3); }

void BossFire::AdvanceClockC() {
  // With the default interval of 6, the held 5 stays below the mark while skill C runs, and the
  // clock needs one more second once its flag is set again.
  mSkillCtime = mCanSkillCTimeRun ? mSkillCtime + Time::Delta() : kHeldClockC;
}

void BossFire::TestClockC() {
  if (mSkillCtime < mSkillCInterval) return;
  mCanSkillCTimeRun = false;
  mSkillCtime -= DrawSkillRest();
  Start(SkillC());
}

void BossFire::Freeze() {
  // Stopped first, or a routine could go on to alter the flags and the pose that Restart sets.
  StopRoutines();
  Restart();
  Require<AmyBossMove>().mCanMove = 0;
  AnimatePoses(false);
  bCheck = false;
}

void BossFire::Restart() {
  mSkillATime = starting_clocks_.a;
  mSkillBTime = starting_clocks_.b;
  mSkillCtime = starting_clocks_.c;
  Rearm();
}

void BossFire::Rearm() {
  mState = mLastState = Pose::Move;
  mCanFireTimeRun = mCanSkillATimeRun = mCanSkillBTimeRun = mCanSkillCTimeRun = true;
}

void BossFire::JudgeState() {
  if (mState == mLastState) return;
  mMove->SetActive(mState == Pose::Move);
  mFire->SetActive(mState == Pose::Fire);
  mStoring->SetActive(mState == Pose::Charge);
  mSkill->SetActive(mState == Pose::Skill);
  mLastState = mState;
}

void BossFire::AnimatePoses(bool animate) {
  for (const Object* pose : std::array{mMove, mFire, mStoring, mSkill}) {
    pose->Require<AnimationPlayer>().speed = animate ? 1 : 0;
  }
}

void BossFire::ShowPose(Pose pose) {
  // NormalFire writes mState itself, which is how the Fire pose ends; a skill's request in the
  // meantime is dropped.
  if (mState != Pose::Fire) mState = pose;
}

float BossFire::damage() const { return Require<AmyBossData>().mDamage; }
// A count and not a flag, so that overlapping skills can each hold the boss.
void BossFire::HoldStill() { ++Require<AmyBossMove>().mCanMove; }
void BossFire::Release() { --Require<AmyBossMove>().mCanMove; }

}  // namespace redoubt
