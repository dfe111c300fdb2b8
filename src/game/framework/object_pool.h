#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Blueprint;

// A component that wants to hear when its pool hands its object out or takes it back.
class QV_IReusable {
 public:
  virtual void OnSpawned() = 0;
  virtual void OnUnSpawned() = 0;

 protected:
  ~QV_IReusable() = default;
};

// The instances of one template. An inactive instance is free, however it came to be inactive.
class QV_ObjectPool {
 public:
  explicit QV_ObjectPool(const Blueprint& blueprint) : template_(&blueprint) {}

  // The first free instance, or else a new one; active either way.
  Object& Spawn();
  bool Contains(const Object& obj) const;
  void UnSpawn(Object& obj);
  void UnSpawnAll();

 private:
  Object& FreeInstance();

  const Blueprint* template_;
  std::vector<Ref<Object>> objectList;  // In the order they were made.
};

}  // namespace redoubt
