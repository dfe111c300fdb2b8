#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace redoubt {

class Object;

// Takes the template at `path` from the pool named after the path's last part.
Object& SpawnShot(Object* parent, std::string_view path, Vec3 at);
// The same for a template under "BossBullet/".
Object& SpawnBossShot(Object* parent, std::string_view name, Vec3 at);

void SetShotDamage(Object& shot, float damage);

}  // namespace redoubt
