#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Starts the game: shows the logo while the start screen, or the guide, loads behind it.
class LogoScene final : public Component {
 public:
  bool bGMMode = false;  // Developer mode.

 private:
  void OnFirstFrame() override;
  Routine PlayJingle();
  Routine Leave(bool to_guide);
};

}  // namespace redoubt
