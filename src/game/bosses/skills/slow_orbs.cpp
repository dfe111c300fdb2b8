/*
 * Sends four orbs from the boss to points that the director picks, then lets clock D run again
 * half a second later, while the orbs carry on by themselves.
 */
#include "engine/core/log.h"
#include "game/battle/director.h"
#include "game/bosses/boss_4.h"
#include "game/bosses/shots/slow_orb.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {

// A slow orb for each quarter of the field.
Routine AmyBoss4Fire::SkillD() {
  constexpr int kOrbs = 4;
  mSkillATime -= 1;
  mSkillCtime -= 1;
  ShowPose(Pose::Skill);
  for (int i = 0; i < kOrbs; ++i) {
    const Vec2 from = position();
    // OnInit takes an offset, not a target: from (0, 300) to (200, -100) is (200, -400).
    const Vec2 offset = CreateMap::instance->RandomOnePos().xy() - from;
    Log::Warning("dddddddddddddddddddddddddddd");
    Object& orb = SpawnBossShot(layer(), mSkillDBulletName, from);
    orb.Require<AmyBoss4LaserBallMove>().OnInit(from.x, from.y, offset.x, offset.y);
    SetShotDamage(orb, damage());
  }
  co_await Seconds(0.5);
  mCanSkillDTimeRun = true;
  ShowPose(Pose::Move);
}

}  // namespace redoubt
