#include "game/battle/looks/tread_marks.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/draw/sprite_view.h"
#include "game/battle/director.h"
#include "game/framework/object_manager.h"

namespace redoubt {
namespace {

constexpr float kPrintLength = 60;
constexpr int kUprightFrame = 0;
constexpr int kSidewaysFrame = 1;

}  // namespace

COMPONENT(TreadMarks) {}

void TreadMarks::OnFrame() {
  const Vec2 point = object().position().xy();
  const Vec2 way = point - last_print_;
  const bool sideways = std::abs(way.x) > std::abs(way.y);
  const float distance = std::abs(sideways ? way.x : way.y);
  if (distance < kPrintLength) return;
  if (distance > 2 * kPrintLength || !CreateMap::instance) {
    last_print_ = point;  // It was put here, and didn't drive.
    return;
  }

  // Prints lie end to end, however far the tank got in this frame.
  const Vec2 overshoot = way * (1 - kPrintLength / distance);
  last_print_ = point - overshoot;
  auto* print =
      SpawnPooled<SpriteView>("UI/Blasts/TreadMark", last_print_, CreateMap::instance->mObstacleBG);
  if (print != nullptr) print->frame = sideways ? kSidewaysFrame : kUprightFrame;
}

}  // namespace redoubt
