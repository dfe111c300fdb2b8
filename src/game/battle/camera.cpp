#include "game/battle/camera.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/draw/camera.h"
#include "engine/draw/glide.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace redoubt {
namespace {

// How far the tank can get from the middle of the view before the camera follows.
constexpr Vec2 kSlack{100, 400};
constexpr Rect kCameraBounds{{-500, -110}, {500, 86}};

// More than the time between two jumps, so that a shake shows on its first frame.
constexpr float kShakeHeadStart = 0.03F;

}  // namespace

COMPONENT(MainCamera) { FIELDS(mPlayerTank); }

void MainCamera::OnCreate() { Glide::On(object()); }

void MainCamera::OnFrame() {
  if (!mPlayerTank) return;
  // A tank that jumps takes the view with it at once. Following it, the view goes no faster.
  if (const auto* glide = mPlayerTank->Get<Glide>()) {
    Glide& own = Require<Glide>();
    if (glide->snapped()) own.Snap();
    own.SetReach(glide->reach());
  }
  const Vec2 tank = mPlayerTank->position().xy();
  const Vec3 now = object().position();
  mPosX = std::clamp(now.x, tank.x - kSlack.x, tank.x + kSlack.x);
  mPosY = std::clamp(now.y, tank.y - kSlack.y, tank.y + kSlack.y);
  mPosX = std::clamp(mPosX, kCameraBounds.min.x, kCameraBounds.max.x);
  mPosY = std::clamp(mPosY, kCameraBounds.min.y, kCameraBounds.max.y);
  if (const Vec3 next{mPosX, mPosY, kDepth}; next != now) object().SetPosition(next);
}

COMPONENT(ShakeCamera) { FIELDS(shakeLevel, setShakeTime, shakeFps, shakeDelta); }

void ShakeCamera::OnEnable() {
  isshakeCamera = true;
  selfCamera = &Require<Camera>();
  lastPos = selfCamera->object().position();
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = kShakeHeadStart;
}

void ShakeCamera::OnDisable() {
  selfCamera->object().SetPosition(lastPos);
  isshakeCamera = false;
}

void ShakeCamera::OnFrame() {
  shakeTime -= Time::Delta();
  if (shakeTime <= 0) {
    SetEnabled(false);
    return;
  }
  frameTime += Time::Delta();
  if (frameTime <= 1 / fps) return;
  frameTime = 0;
  selfCamera->object().SetPosition(lastPos +
                                   Vec3(shakeDelta * (shakeLevel * Random::Value() - 1), 0));
}

}  // namespace redoubt
