#include "game/enemies/off_screen_arrow.h"

#include <cmath>

#include "engine/host/viewport.h"
#include "engine/scene/object.h"
#include "game/framework/object_manager.h"
#include "game/framework/screen_shape.h"

namespace redoubt {
namespace {

constexpr Vec2 kView = Viewport::kBaseSize;
constexpr Vec2 kBorder{665, 1225};  // Where the arrows ride, from the middle of the view.
constexpr float kCornerSlope = Radians(60.6422F);  // The view's diagonal.

Vec2 PointOnBorder(Vec2 toward) {
  const Vec2 reach{std::abs(toward.x), std::abs(toward.y)};
  const bool steep = std::atan2(reach.y, reach.x) > kCornerSlope;
  return toward * (steep ? kBorder.y / reach.y : kBorder.x / reach.x);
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

  const Vec2 offset = target - camera->position().xy();
  const Vec2 toward = Normalized(offset);
  arrow->SetAngle(Degrees(std::atan2(toward.y, toward.x)));
  arrow->SetPosition(PointOnBorder(toward));
  Show(*arrow, !Rect::Around(offset, size).Overlaps(Rect::Around({}, kView)));
}

}  // namespace redoubt
