/*
 * Resizes and shifts the fill so that its left edge stays on the box's left edge.
 */
#include "engine/widgets/slider.h"

#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(Slider) { FIELDS(fill); }

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.0F, 1.0F);
  if (!fill) return;
  const float full = object().size().x;
  fill->SetSize({full * value_, fill->size().y});
  // For a width of 200 and a value of 0.25, the fill is 50 wide with its centre at -75, and so
  // runs from -100 to -50.
  fill->SetPosition({full * (value_ - 1) / 2, fill->position().y});
}

}  // namespace redoubt
