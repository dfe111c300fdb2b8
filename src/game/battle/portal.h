#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The trigger of a portal: a tank that drives into it comes out at the other portal of the pair.
class DoorTranslate final : public Component {
 public:
  Vec3 targetPos;

 private:
  void OnEnter(Trigger& other) override;
};

}  // namespace redoubt
