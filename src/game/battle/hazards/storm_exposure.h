#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace redoubt {

class ElectroTornado;
class Trigger;

// A base for hurt boxes: the storms that touch one. Each hurts on the first frame, 0.6 s later, and
// then once a second.
class StormExposure {
 public:
  std::vector<Ref<ElectroTornado>> mElectroTornado;
  std::vector<float> mBeAttTime;  // The clock of each of them.

  // For the contact hooks; they ignore whatever is no storm.
  void EnterStorm(const Trigger& other);
  void LeaveStorm(const Trigger& other);
  void ClearStorms();

  // Advances the clocks by this frame, and returns the damage of each tick that fell due.
  [[nodiscard]] std::vector<float> TickStorms();
};

}  // namespace redoubt
