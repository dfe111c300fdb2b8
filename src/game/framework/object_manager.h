#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/framework/mono_singleton.h"
#include "game/framework/object_pool.h"

namespace redoubt {

// The object pools of one scene, by name. Paths name templates under "Prefabs/".
class QV_ObjectManager final : public QV_MonoSingleton<QV_ObjectManager> {
 public:
  // An active instance from the pool `name`, which is made from `mpath` if it is new. The
  // instance's enable hooks run before it is placed, and it keeps the rotation it had.
  // A path that names no template is logged and gives nothing.
  Object* Spawn(std::string_view mpath, std::string_view name, Vec3 position, Vec3 scale,
                Object* parent);
  QV_ObjectPool* RegisterPool(std::string_view mpath, std::string_view name);
  // Returns an object to its pool, or destroys it when no pool holds it.
  void UnSpawn(Object& obj);
  void UnSpawnAll();

 private:
  std::map<std::string, QV_ObjectPool, std::less<>> mPools;
};

// Spawns at scale 1 from the pool `pool`.
Object* SpawnPooled(std::string_view path, std::string_view pool, Vec3 position, Object* parent);
// The same from the pool named after the last part of the path.
Object* SpawnPooled(std::string_view path, Vec3 position, Object* parent);

// The same two, giving a component of the instance: SpawnPooled<CoinMove>(path, at, parent).
template <class T>
T* SpawnPooled(std::string_view path, std::string_view pool, Vec3 position, Object* parent) {
  Object* instance = SpawnPooled(path, pool, position, parent);
  return instance != nullptr ? &instance->Require<T>() : nullptr;
}
template <class T>
T* SpawnPooled(std::string_view path, Vec3 position, Object* parent) {
  Object* instance = SpawnPooled(path, position, parent);
  return instance != nullptr ? &instance->Require<T>() : nullptr;
}

// UnSpawn of the scene's manager.
void ReturnToPool(Object& obj);

}  // namespace redoubt
