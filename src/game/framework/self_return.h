#pragma once

#include "game/framework/object_pool.h"

namespace redoubt {

// Hands its own object to the object manager when it is told that it has been un-spawned.
class QV_Destory final : public Component, public QV_IReusable {
 public:
  void OnSpawned() override {}
  void OnUnSpawned() override;

 private:
  bool returning_ = false;  // The pool answers the hand-over with another OnUnSpawned.
};

}  // namespace redoubt
