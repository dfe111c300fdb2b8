#include "game/enemies/off_screen_arrow.h"

#include <cmath>

#include "engine/draw/camera.h"
#include "engine/scene/object.h"
#include "game/framework/object_manager.h"
#include "game/framework/screen_shape.h"

namespace redoubt {
namespace {

// How far inside the border of the view the arrows ride: 665 and 1225 from the middle of a
// 1440 x 2560 view. The view is wider or taller on screens of other shapes.
constexpr float kInset = 55;

Vec2 PointOnBorder(Vec2 toward, Vec2 view) {
  const Vec2 reach{std::abs(toward.x), std::abs(toward.y)};
  const Vec2 ride = view / 2 - Vec2{kInset, kInset};
  // Steeper than the view's diagonal, the arrow rides the top or the bottom.
  const bool steep = reach.y * view.x > reach.x * view.y;
  return toward * (steep ? ride.y / reach.y : ride.x / reach.x);
}

void Show(const Object& arrow, bool shown) { arrow.children().front()->SetActive(shown); }

}  // namespace

Object* SpawnOffScreenArrow(Object* parent) {
  Object* arrow = SpawnPooled("UI/Obstacles/Arrow", {}, parent);
  if (arrow != nullptr) Show(*arrow, false);
  return arrow;
}

void PlaceOffScreenArrow(Object* arrow, const Object* camera, Vec2 target, Vec2 size) {
  if (arrow == nullptr || camera == nullptr) return;
  if (!IsTallScreen()) {
    Show(*arrow, false);  // The window may have been widened while it showed.
    return;
  }

  const Vec2 view = Camera::ViewSize();
  const Vec2 offset = target - camera->position().xy();
  const Vec2 toward = Normalized(offset);
  arrow->SetAngle(Degrees(std::atan2(toward.y, toward.x)));
  arrow->SetPosition(PointOnBorder(toward, view));
  Show(*arrow, !Rect::Around(offset, size).Overlaps(Rect::Around({}, view)));
}

}  // namespace redoubt
