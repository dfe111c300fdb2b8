#include "game/battle/portal.h"

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/battle/hazards/mine_lists.h"
#include "game/battle/mover.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

// Real seconds. Without it the far portal would send the tank straight back.
constexpr double kTeleportCooldown = 1;

// The tank whose hit box this is, if any. A boss is no tank.
TankMover* TankOf(const Trigger& hit_box) {
  const Tag tag = hit_box.tag();
  if (tag != Tag::PlayerBeAtt && tag != Tag::FriendlyBeAtt && tag != Tag::AmyBeAtt) return nullptr;
  const Object* owner = hit_box.object().parent();
  return owner != nullptr ? owner->Get<TankMover>() : nullptr;
}

}  // namespace

COMPONENT(DoorTranslate) { FIELDS(targetPos); }

void DoorTranslate::OnEnter(Trigger& other) {
  TankMover* tank = TankOf(other);
  if (tank == nullptr || Time::Real() < tank->lastTransTime + kTeleportCooldown) return;
  if (tank->tag() == Tag::Player) PlaySound("主角传送门瞬间传送音效");
  SpawnPooled("UI/Blasts/Translate", {}, &tank->object());
  tank->PlaceAt(targetPos);
  if (auto* mines = tank->Get<MineLists>()) mines->LandAmongMines();
  tank->lastTransTime = Time::Real();
}

}  // namespace redoubt
