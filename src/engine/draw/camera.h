#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The middle of the view lies on this object, and the object's box is the view: widgets below it
// stay on the screen and can be anchored to its edges.
class Camera final : public Component {
 public:
  Color background{0, 0, 0, 1};

  // The running camera, or none.
  static Camera* Main();

 private:
  void OnEnable() override;
};

}  // namespace redoubt
