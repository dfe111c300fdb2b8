/*
 * Hands out instances of one template, reusing an inactive one before making another. The active
 * flag alone marks an instance as taken, so there is no separate free list to keep in step.
 */
#include "game/framework/object_pool.h"

#include <algorithm>

#include "engine/content/resources.h"

namespace redoubt {

Object& QV_ObjectPool::Spawn() {
  Object& instance = FreeInstance();
  instance.SetActive(true);
  // Runs after the activation, so the hook finds its object already active.
  if (auto* reusable = instance.Get<QV_IReusable>()) reusable->OnSpawned();
  return instance;
}

Object& QV_ObjectPool::FreeInstance() {
  for (Object* instance : objectList) {
    if (instance != nullptr && !instance->active() && !instance->destroyed()) return *instance;
  }
  Object& made = Instantiate(*template_);
  objectList.emplace_back(&made);
  return made;
}

bool QV_ObjectPool::Contains(const Object& obj) const {
  return std::ranges::find(objectList, &obj, &Ref<Object>::get) != objectList.end();
}

void QV_ObjectPool::UnSpawn(Object& obj) {
  obj.SetActive(false);
  // By now the instance already counts as free, so a spawn made inside the hook may hand out this
  // same object.
  if (auto* reusable = obj.Get<QV_IReusable>()) reusable->OnUnSpawned();
}

void QV_ObjectPool::UnSpawnAll() {
  // A hook may spawn, and so grow the list.
  for (Object* instance : std::vector(objectList)) {
    if (instance != nullptr) UnSpawn(*instance);
  }
}

}  // namespace redoubt
