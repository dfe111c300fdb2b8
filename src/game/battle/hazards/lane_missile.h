#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A missile of boss 6, which sweeps down a lane until it meets the player's tank or an ally.
class Boss6DaoDan final : public Component {
 public:
  float speed = 1200;
  // Its lane's warning. It stays until the whole missile has come into view, so that the lane
  // never looks clear while the missile is on its way.
  Ref<Object> warning;

  void MyDestroy();

 private:
  void OnDisable() override { EndWarning(); }
  void OnFrame() override;
  void OnEnter(Trigger& other) override;
  void Explode();
  bool InView() const;
  void EndWarning();
};

}  // namespace redoubt
