/*
 * Carries an orb to its point, then stops it, shows the blades and puts off its end by kStay
 * seconds.
 */
#include "game/bosses/shots/slow_orb.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

constexpr double kStay = 10;

}  // namespace

COMPONENT(AmyBoss4LaserBallMove) {
  INHERITS(ThrownShot);
  FIELDS(rotationObj);
  HANDLERS(MyDestory);
}

void AmyBoss4LaserBallMove::OnInit(float posX, float posY, float delx, float dely) {
  // A reused orb still has this false from its last stay, and OnFrame would leave it standing.
  bMove = true;
  Throw({posX, posY}, {delx, dely});
  rotationObj->SetActive(false);
  Log::Warning("mEndTime ", mEndTime);
}

void AmyBoss4LaserBallMove::OnFrame() {
  if (!bMove) return;
  if (Advance()) {
    bMove = false;
    rotationObj->SetActive(true);
    CallAfter("MyDestory", kStay);
  }
  Place();
}

void AmyBoss4LaserBallMove::OnDisable() {
  ThrownShot::OnDisable();
  CancelCalls("MyDestory");  // Or it would cut the orb's next life short.
}

}  // namespace redoubt
