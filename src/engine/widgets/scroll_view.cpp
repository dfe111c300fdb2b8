/*
 * Moves the content by one clamped offset, which drags, flings and outside callers change through
 * ScrollBy. While a finger holds it, OnFrame measures the speed from the change of offset;
 * afterwards it lets that speed die away.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/content/schema.h"
#include "engine/draw/renderer.h"
#include "engine/system/time.h"
#include "engine/widgets/grid_layout.h"

namespace redoubt {
namespace {

constexpr float kFlingDecay = 4;  // Per second.
constexpr float kSlowestFling = 20;

}  // namespace

COMPONENT(ScrollView) { FIELDS(content); }

void ScrollView::ScrollTo(const Object& item) {
  // Lays the content out and places it first, so that the item's position below is current.
  ScrollBy(0);
  // An item at y = -150 in the view's frame needs the content raised by 150 to reach the middle.
  ScrollBy(-object().toWorld().Unapply(item.worldPosition().xy()).y);
  speed_ = 0;
}

void ScrollView::ScrollBy(float distance) {
  if (!content) return;
  if (auto* layout = content->Get<GridLayout>()) layout->Arrange();
  const float hidden = content->size().y - object().size().y;
  offset_ = std::clamp(offset_ + distance, 0.0F, std::max(hidden, 0.0F));
  // With content 1000 high in a box of 600, 400 are hidden; offset 0 puts the centre at -200, so
  // the two top edges meet at 300.
  content->SetPosition({content->position().x, offset_ - hidden / 2});
}

void ScrollView::OnPress(Vec2 point) {
  finger_y_ = point.y;
  speed_ = 0;
}

void ScrollView::OnDrag(Vec2 point) {
  if (finger_y_) ScrollBy(point.y - std::exchange(*finger_y_, point.y));
}

void ScrollView::OnRelease(bool) { finger_y_.reset(); }

void ScrollView::OnFrame() {
  const float delta = Time::RealDelta();
  if (!finger_y_) {
    speed_ = std::abs(speed_) > kSlowestFling ? speed_ * std::exp(-kFlingDecay * delta) : 0;
    ScrollBy(speed_ * delta);
  } else if (delta > 0) {
    // Averaged with the previous speed, so that one uneven frame doesn't decide the fling.
    speed_ = (speed_ + (offset_ - last_offset_) / delta) / 2;
  }
  last_offset_ = offset_;
}

void ScrollView::OnDraw(Renderer& renderer) const { renderer.ClipToBox(); }

}  // namespace redoubt
