#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace redoubt {

class Text;

// Shows the mines that the tank carries on the mine button, which fades while there are none.
class MineCounter final : public Component {
 public:
  Ref<Text> count;

 private:
  void OnFrame() override;

  std::optional<int> shown_;
};

}  // namespace redoubt
