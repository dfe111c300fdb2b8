#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// Tints a backdrop's ground, so that a chapter doesn't look the same from end to end.
class GroundShade final : public Component {
 public:
  std::vector<Color> shades;        // Each lasts for an equal run of the chapter's stages.
  std::vector<Ref<Object>> pieces;  // All pictures on and below these are tinted.

  // The stage's number in its chapter counts from 0.
  void ShowStage(int stage) const;
};

}  // namespace redoubt
