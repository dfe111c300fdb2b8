/*
 * Decides how the player's angled bullets end. Both kinds share the contact rules of AngledBullet
 * and differ only in how a flight without a hit finishes.
 */
#include "game/player/bullets/angled_bullets.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/battle/effects/blasts.h"
#include "game/framework/tags.h"

namespace redoubt {
namespace {

constexpr float kPelletLifetime = 3;
constexpr float kSideBulletLifetime = 2.5F;
constexpr Rect kSideBulletRange{{-1025, -1187}, {1025, 1187}};

}  // namespace

COMPONENT(BarrageMove) { INHERITS(AngledShot); }
COMPONENT(SideBullet) { INHERITS(AngledShot); }

void AngledBullet::OnEnter(Trigger& other) {
  switch (other.tag()) {
    case Tag::AmyBeAtt:
    case Tag::BatteryBeAtt:
      SpawnBlast(Blast::Tank, object());
      return MyDestory();
    case Tag::Obstacle:
    case Tag::Stabball:
      SpawnBlast(Blast::Obstacle, object());
      return MyDestory();
    case Tag::DrumBeAtt:
      // The bullet shows no blast of its own on a drum.
      return MyDestory();
    default:
      return;
  }
}

void BarrageMove::OnFrame() {
  Fly();
  // A pellet that flies its full 3 seconds vanishes without a blast.
  if (mFlyTime >= kPelletLifetime) MyDestory();
}

void SideBullet::OnFrame() {
  Fly();
  // Flies on only while both hold: at (0, 1190) it bursts at once, and at (0, 0) it bursts after
  // 2.5 seconds.
  if (kSideBulletRange.Contains(point()) && mFlyTime < kSideBulletLifetime) return;
  SpawnBlast(Blast::Ground, object());
  MyDestory();
}

}  // namespace redoubt
