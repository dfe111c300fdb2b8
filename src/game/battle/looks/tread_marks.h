#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Leaves fading prints on the ground where its tank has driven.
class TreadMarks final : public Component {
 private:
  void OnFrame() override;

  Vec2 last_print_;
};

}  // namespace redoubt
