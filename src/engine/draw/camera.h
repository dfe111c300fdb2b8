#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// The middle of the view lies on this object, and the object's box is the view: widgets below it
// stay on the screen and can be anchored to its edges.
class Camera final : public Component {
 public:
  Color background{0, 0, 0, 0};  // Fills the view first; needless where pictures cover all of it.

  // The scene's camera, or none.
  static Camera* Main();
  // The view in the world. Without a camera it lies around the origin.
  static Vec2 ViewCentre();
  static Vec2 ViewSize();

  // Makes the object's box follow the window.
  void FitView() { object().SetSize(ViewSize()); }

 private:
  void OnCreate() override;
};

}  // namespace redoubt
