#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The ice around an enemy while the freeze lasts. It picks the state of its object's animation.
class FrostCoat final : public Component {
 private:
  enum class Phase { Clear, Frozen, Thawing };

  static Phase PhaseOfFreeze();
  void OnEnable() override { phase_ = Phase::Clear; }
  void OnFrame() override;

  Phase phase_ = Phase::Clear;
};

}  // namespace redoubt
