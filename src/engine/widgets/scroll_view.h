#pragma once

#include <optional>

#include "engine/widgets/pointer_target.h"

namespace redoubt {

// Clips everything below its object to the box, and moves `content`, a child, up and down in it
// by dragging, flinging and the wheel. A drag that starts on a button takes the finger from it.
class ScrollView final : public PointerTarget {
 public:
  Ref<Object> content;

  // Brings something inside the content as near to the middle as can be.
  void ScrollTo(const Object& item);
  void ScrollBy(float distance);

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool click) override;

 private:
  void OnFirstFrame() override { ScrollBy(0); }
  void OnFrame() override;
  void OnDraw(Renderer& renderer) const override;

  float offset_ = 0;  // How much of the content is above the box.
  float last_offset_ = 0;
  float speed_ = 0;
  std::optional<float> finger_y_;
};

}  // namespace redoubt
