#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The exit above the top edge: the player's tank wins the stage by driving into it.
class EnterNextBarrier final : public Component {
 public:
  Ref<Object> mObstacleBG;
  Ref<Object> mMap;
  Ref<Object> mPlayerBG;

  // Clears the field for the next build.
  void MyDestroy();

 private:
  void OnStep() override;
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
