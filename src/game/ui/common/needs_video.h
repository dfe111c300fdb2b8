#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Greys its button out while there is no advertising service to show the button's video.
class NeedsVideo final : public Component {
 private:
  void OnFrame() override;
};

}  // namespace redoubt
