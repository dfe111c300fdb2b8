#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Blueprint;

// Puts a random item on each of four points, for looking at items in a scene of their own.
class TestItem final : public Component {
 public:
  std::vector<const Blueprint*> items;
  std::array<Ref<Object>, 4> positionNodes;

 private:
  void OnCreate() override;
};

}  // namespace redoubt
