/*
 * Fires one laser from under the boss, keeps it for five seconds, then takes it back and lets the
 * boss move again.
 */
#include "game/enemies/shots/swinging_laser.h"
#include "engine/core/log.h"
#include "game/bosses/skills/skills.h"
#include "game/enemies/shots/laser_column.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr Vec2 kJaws{0, -80};
constexpr Vec3 kStretch{1, 20, 1};

}  // namespace

// The boss stands and swings a laser across the ground below it.
Routine SwingingLaserBoss::SkillC() {
  HoldStill();
  mSkillBTime -= 2.5F;
  mSkillCtime -= 2.5F;
  ShowPose(Pose::Skill);
  PlaySound(kLaserColumnClip);
  Log::Warning("cccccccccccccccccccccc");
  // Kept in a member so that OnFree can return the laser even when it is called before the wait is
  // over.
  skillCObject = &SpawnBossShot(layer(), mSkillCBulletName, position() + kJaws);
  skillCObject->SetScale(kStretch);
  SetShotDamage(*skillCObject, damage());
  skillCObject->Require<AmyRotationLaser>().Reset();
  co_await Seconds(5);

  OnFree();
  mCanSkillCTimeRun = true;
  Release();
  ShowPose(Pose::Move);
}

void SwingingLaserBoss::OnFree() {
  if (skillCObject) ReturnToPool(*skillCObject);
  // Without this a second OnFree would return the same laser twice.
  skillCObject = nullptr;
}

}  // namespace redoubt
