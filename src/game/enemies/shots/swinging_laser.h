#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// A long laser that swings about a pivot, from the lower left to the lower right.
class AmyRotationLaser : public Component {
 public:
  float lenght = 2000;  // From the pivot to the object, which is the middle of the beam.
  Vec3 origionPos;      // The pivot.
  float due = 0;        // Degrees from straight down.

  // Starts a swing about the point where the object is.
  void Reset();
  void MyDestory();

 private:
  void OnFrame() override;
  void Place();
};

}  // namespace redoubt
