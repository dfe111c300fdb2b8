#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Helpers for the components of widgets.
class ComponentExtensions {
 public:
  // The component's object if that has a widget's box, or else nothing.
  static Object* rectTransform(const Component& component) {
    return component.object().size() != Vec2() ? &component.object() : nullptr;
  }
};

}  // namespace redoubt
