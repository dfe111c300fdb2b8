/*
 * Fires a volley of shells from below the boss, which takes 5.4 seconds with its waits and keeps
 * the fire clock stopped until the end.
 */
#include "engine/draw/animation_player.h"
#include "game/battle/shots/shot.h"
#include "game/bosses/boss_fire.h"
#include "game/enemies/shots/spawn_shot.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr int kShells = 5;
constexpr Vec2 kMuzzle{0, -125};

}  // namespace

// Five shells straight down, a second apart.
Routine BossFire::NormalFire() {
  mState = Pose::Fire;
  co_await Seconds(0.1);
  for (int i = 0; i < kShells; ++i) {
    PlaySound("BOSS普攻每一发瞬间");
    Object& shell = SpawnBossShot(layer(), mNormalAttBulletName, position() + kMuzzle);
    shell.SetAngle(-90);
    shell.Require<StraightShot>().Launch(position() + kMuzzle, DirCode::Down);
    SetShotDamage(shell, damage());
    if (mFire->active()) mFire->Require<AnimationPlayer>().Play("Shot");
    co_await Seconds(1);
  }
  co_await Seconds(0.3);
  // Written directly, because ShowPose refuses a change while the pose is still Fire.
  mState = Pose::Move;
  mCanFireTimeRun = true;
}

}  // namespace redoubt
