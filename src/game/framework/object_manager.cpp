/*
 * Lends out objects from pools that are kept by name. Spawn makes a pool at the first request for
 * its name, and UnSpawn searches the pools for the one that holds the object. The free functions
 * shorten calls to the singleton.
 */
#include "game/framework/object_manager.h"

#include "engine/content/schema.h"
#include "game/framework/resource_manager.h"

namespace redoubt {

COMPONENT(QV_ObjectManager) {}

Object* QV_ObjectManager::Spawn(std::string_view mpath, std::string_view name, Vec3 position,
                                Vec3 scale, Object* parent) {
  const auto found = mPools.find(name);
  // Once a pool exists, its name alone decides what is spawned and mpath is ignored. Two templates
  // therefore need two pool names.
  QV_ObjectPool* pool = found != mPools.end() ? &found->second : RegisterPool(mpath, name);
  if (pool == nullptr) return nullptr;

  Object& instance = pool->Spawn();
  // A reused object may still carry the parent and placement of its last use, so all three are set
  // on every spawn.
  instance.SetParent(parent);
  instance.SetPosition(position);
  instance.SetScale(scale);
  return &instance;
}

QV_ObjectPool* QV_ObjectManager::RegisterPool(std::string_view mpath, std::string_view name) {
  const std::string path = Concat("Prefabs/", mpath);
  const auto* blueprint = QV_ResourceManager::Instance().Load<Blueprint>(path);
  if (blueprint == nullptr) {
    Log::Error("There is no template ", path, " for the pool ", name);
    // No pool is recorded on failure, so the next request for the name tries the load again.
    return nullptr;
  }
  return &mPools.try_emplace(std::string(name), *blueprint).first->second;
}

void QV_ObjectManager::UnSpawn(Object& obj) {
  for (auto& [name, pool] : mPools) {
    if (pool.Contains(obj)) return pool.UnSpawn(obj);
  }
  // An object that no pool holds is destroyed, so callers needn't know where theirs came from.
  obj.Destroy();
}

void QV_ObjectManager::UnSpawnAll() {
  for (auto& [name, pool] : mPools) pool.UnSpawnAll();
}

Object* SpawnPooled(std::string_view path, std::string_view pool, Vec3 position, Object* parent) {
  return QV_ObjectManager::Instance().Spawn(path, pool, position, kUnitScale, parent);
}

Object* SpawnPooled(std::string_view path, Vec3 position, Object* parent) {
  // The pool is named after the last part of the path: "AmyBatteryBullet/Warning" uses "Warning".
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return SpawnPooled(path, path.substr(path.rfind('/') + 1), position, parent);
}

void ReturnToPool(Object& obj) {
  // While a scene is being torn down its manager may be gone already; don't make another.
  if (auto* manager = QV_ObjectManager::Existing()) {
    manager->UnSpawn(obj);
  } else {
    obj.Destroy();
  }
}

}  // namespace redoubt
