#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace redoubt {

// An opaque backdrop. What it covers keeps running but is not drawn, which spares a machine
// without a GPU several screens of pixels.
class Curtain final : public Component {
 public:
  std::vector<Ref<Object>> covers;

 private:
  void OnEnable() override { SetCoveredOpacity(0); }
  void OnDisable() override { SetCoveredOpacity(1); }
  void SetCoveredOpacity(float opacity);
};

}  // namespace redoubt
