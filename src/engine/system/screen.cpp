/*
 * Converts between camera units and screen units by one scale, the fixed screen height over the
 * view's height, so that a wider view gives a wider screen and not a taller one.
 */
#include "engine/system/screen.h"

#include "engine/draw/camera.h"

namespace redoubt {
namespace {

float PixelsPerUnit(Vec2 view) { return Screen::kHeight / view.y; }

}  // namespace

int Screen::Width() {
  const Vec2 view = Camera::ViewSize();
  return static_cast<int>(std::lround(view.x * PixelsPerUnit(view)));
}

// Adding half the view moves the origin from its centre to its bottom left corner.
Vec2 Screen::FromView(Vec2 point) {
  const Vec2 view = Camera::ViewSize();
  return (point + view / 2) * PixelsPerUnit(view);
}

Vec2 Screen::ToWorld(Vec2 point) {
  const Vec2 view = Camera::ViewSize();
  return Camera::ViewCentre() + point / PixelsPerUnit(view) - view / 2;
}

Vec2 Screen::ToLocal(const Object& object, Vec2 point) {
  return object.toWorld().Unapply(ToWorld(point));
}

}  // namespace redoubt
