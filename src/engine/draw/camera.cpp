/*
 * Keeps track of the scene's camera and derives the view from its object and the window.
 */
#include "engine/draw/camera.h"

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/host/viewport.h"

namespace redoubt {
namespace {

// The camera created last takes this over, and it empties itself when that camera goes.
Ref<Camera> main_camera;

}  // namespace

COMPONENT(Camera) { FIELDS(background); }

Camera* Camera::Main() { return main_camera; }

Vec2 Camera::ViewCentre() {
  return main_camera ? main_camera->object().worldPosition().xy() : Vec2();
}
Vec2 Camera::ViewSize() { return Viewport(Engine::platform().WindowPixels()).size; }

void Camera::OnCreate() {
  main_camera = this;
  FitView();
}

}  // namespace redoubt
