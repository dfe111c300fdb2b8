#pragma once

#include <optional>

#include "engine/widgets/text.h"

namespace redoubt {

// Keeps the text on its object showing the player's coins.
class MoneyText final : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;

  Ref<Text> label_;
  std::optional<float> shown_;
};

}  // namespace redoubt
