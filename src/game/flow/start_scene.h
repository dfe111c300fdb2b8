#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Starts the menu music, and game time.
class StartScene final : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace redoubt
