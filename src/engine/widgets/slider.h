#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Shows a value from 0 to 1 by the width of `fill`, a child that grows from the left of the box.
class Slider final : public Component {
 public:
  Ref<Object> fill;

  float value() const { return value_; }
  void SetValue(float value);

 private:
  void OnEnable() override { SetValue(value_); }

  float value_ = 0;
};

}  // namespace redoubt
