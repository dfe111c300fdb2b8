/*
 * Spawns pooled shots for callers that can't do without one: a null from the pool goes to Fatal,
 * so they get a reference and need no test.
 */
#include "game/enemies/shots/spawn_shot.h"

#include "engine/core/strings.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/framework/object_manager.h"

namespace redoubt {

Object& SpawnShot(Object* parent, std::string_view path, Vec3 at) {
  Object* shot = SpawnPooled(path, at, parent);
  if (shot == nullptr) Fatal("the template of an enemy shot is missing");
  return *shot;
}

Object& SpawnBossShot(Object* parent, std::string_view name, Vec3 at) {
  return SpawnShot(parent, Concat("BossBullet/", name), at);
}

// The shot has to carry an AmyBulletData.
void SetShotDamage(Object& shot, float damage) { shot.Require<AmyBulletData>().mDamage = damage; }

}  // namespace redoubt
