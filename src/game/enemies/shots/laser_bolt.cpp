/*
 * Moves a bolt along a fixed direction while its picture and its trigger stretch together, and
 * ends it when its flight time reaches kLife. FireLaserBolt fills in angle, damage, start and
 * direction after the bolt is spawned.
 */
#include "game/enemies/shots/laser_bolt.h"

#include <algorithm>

#include "engine/contact/trigger.h"
#include "engine/content/schema.h"
#include "game/enemies/shots/aim.h"
#include "game/enemies/shots/spawn_shot.h"

namespace redoubt {
namespace {

constexpr float kLife = 5;
constexpr float kGrowthTime = 0.1F;
constexpr float kLength = 217.8F;

}  // namespace

COMPONENT(AmyLaser) {
  INHERITS(Shot);
  FIELDS(mAngelX, mAngelY, mSprite);
}

void AmyLaser::OnFrame() {
  Fly({mAngelX, mAngelY});
  GrowTo(mFlyTime);
  if (mFlyTime >= kLife) MyDestory();
}

void AmyLaser::GrowTo(float seconds) {
  // At 0.05 seconds grown is 0.5, so the picture's scale is 50 and the trigger 108.9 long; from
  // 0.1 seconds on both keep their full length.
  const float grown = std::min(seconds / kGrowthTime, 1.0F);
  mSprite->SetScale({100, 100 * grown, 0});
  Require<Trigger>().size = {kWidth, kLength * grown};
}

void FireLaserBolt(Object* parent, std::string_view path, Vec2 from, Vec2 direction, float damage) {
  Object& shot = SpawnShot(parent, path, from);
  shot.SetAngle(BeamAngle(direction));
  SetShotDamage(shot, damage);
  auto& bolt = shot.Require<AmyLaser>();
  bolt.SetPoint(from);
  bolt.mAngelX = direction.x;
  bolt.mAngelY = direction.y;
}

}  // namespace redoubt
