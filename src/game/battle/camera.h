#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Camera;

// Follows the player's tank, loosely and within bounds. Where the tank glides, so does the view.
class MainCamera final : public Component {
 public:
  static constexpr float kDepth = -100;

  Ref<Object> mPlayerTank;
  float mPosX = 0;
  float mPosY = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

// Shakes the view sideways for a moment whenever it is enabled. It sits on a child of the object
// that follows the tank, so that the two never undo each other's work.
class ShakeCamera final : public Component {
 public:
  float shakeLevel = 3;
  float setShakeTime = 0.5F;
  float shakeFps = 45;
  float shakeDelta = 5;
  bool isshakeCamera = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  float fps = 0;
  float shakeTime = 0;  // Left to go.
  float frameTime = 0;  // Since the last jump.
  Ref<Camera> selfCamera;
  Vec3 lastPos;
};

}  // namespace redoubt
